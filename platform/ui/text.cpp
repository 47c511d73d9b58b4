/*
 * Splits text with inline markup into runs that each have one colour, size and weight.
 * ParseRichText scans from left to right: ReadTag recognises a tag, ParseColor and ParseSize read
 * its value, and two stacks and a bold depth hold the current look. Characters gather in a buffer
 * that is flushed into a run before the look changes. Markup that cannot be understood stays in
 * the text as typed.
 */
#include "platform/ui/text.hpp"

#include <cctype>
#include <optional>

namespace plat {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
// Names must be lower case, as ParseColor lowers its input before comparing; rgb holds red in the
// highest of its three bytes.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff},   {"red", 0xff0000},    {"green", 0x008000},  {"lime", 0x00ff00},
    {"blue", 0x0000ff},  {"yellow", 0xffff00},  {"cyan", 0x00ffff},   {"aqua", 0x00ffff},   {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"grey", 0x808080},   {"gray", 0x808080},   {"brown", 0xa52a2a},  {"purple", 0x800080},
    {"silver", 0xc0c0c0}, {"navy", 0x000080},   {"teal", 0x008080},   {"olive", 0x808000},  {"maroon", 0x800000},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
    // Strips one pair of matching quotes; the size check keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha stays 1 when only six digits are given. Each pair of digits fills one channel:
        // "80" is 128 / 255, about 0.5.
        float channel[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); i += 2) {
            const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        return Color{channel[0], channel[1], channel[2], channel[3]};
    }
    std::string lower;
    for (char c : v) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& named : kNamedColors)
        if (named.name == lower)
            return Color{static_cast<float>((named.rgb >> 16) & 0xff) / 255.f,
                         static_cast<float>((named.rgb >> 8) & 0xff) / 255.f,
                         static_cast<float>(named.rgb & 0xff) / 255.f, 1.f};
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view v) {
    // Four digits at most keep the number within 9999, so the sum cannot overflow. Signs, spaces
    // and units are refused.
    if (v.empty() || v.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A tag is "<name>", "</name>" or "<name=value>", the name made of letters.
struct Tag {
    bool closing = false;
    std::string name; // lower case
    // Points into the text being parsed, so it is valid only as long as that text.
    std::string_view value;
    size_t length = 0; // characters including the brackets
};

// Expects a '<' at the given index. The first '>' after it ends the tag, even inside quotes.
std::optional<Tag> ReadTag(std::string_view s, size_t at) {
    const size_t end = s.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(at + 1, end - at - 1);
    Tag tag;
    tag.length = end - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    size_t i = 0;
    while (i < body.size() && std::isalpha(static_cast<unsigned char>(body[i]))) {
        tag.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(body[i]))));
        ++i;
    }
    if (tag.name.empty()) return std::nullopt;
    if (i < body.size()) {
        // A closing tag holds nothing but its name: "</b >" is not a tag.
        if (tag.closing) return std::nullopt;
        if (body[i] == '=') {
            tag.value = body.substr(i + 1);
        } else if (body[i] != ' ') {
            return std::nullopt; // "<abc1>": not a tag
        }
    }
    return tag;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base, int baseSize, bool baseBold) {
    // The first entry of each stack is the base look and is never popped, so back() always has
    // something to return.
    std::vector<Color> colors{base};
    std::vector<int> sizes{baseSize};
    int boldDepth = 0;
    std::vector<TextRun> runs;
    std::string pending;

    auto look = [&] {
        TextRun r;
        r.color = colors.back();
        r.size = sizes.back();
        r.bold = baseBold || boldDepth > 0;
        return r;
    };
    // Joins the text to the last run when the look is the same, so "a<b></b>b" gives the single
    // run "ab".
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = look();
        if (!runs.empty() && runs.back().color == r.color && runs.back().size == r.size && runs.back().bold == r.bold) {
            runs.back().text += pending;
        } else {
            r.text = std::move(pending);
            runs.push_back(std::move(r));
        }
        pending.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending.push_back(text[i++]);
            continue;
        }
        auto tag = ReadTag(text, i);
        if (!tag) {
            // Only the '<' is taken as text and the scan goes on right after it, so in "<<b>x" the
            // tag is still found.
            pending.push_back(text[i++]);
            continue;
        }
        bool understood = true;
        if (tag->name == "color") {
            if (tag->closing) {
                flush();
                // Each kind of tag closes on its own, without regard to nesting: after
                // "<color=red><b>x</color>" the text is still bold. A surplus closing tag changes
                // nothing but is still removed.
                if (colors.size() > 1) colors.pop_back();
            } else if (auto c = ParseColor(tag->value)) {
                flush();
                colors.push_back(*c);
            } else {
                understood = false;
            }
        } else if (tag->name == "size") {
            if (tag->closing) {
                flush();
                if (sizes.size() > 1) sizes.pop_back();
            } else if (auto n = ParseSize(tag->value)) {
                flush();
                sizes.push_back(*n);
            } else {
                understood = false;
            }
        } else if (tag->name == "b") {
            if (!tag->value.empty()) {
                understood = false;
            } else {
                flush();
                // The depth stops at 0, so a surplus "</b>" cannot cancel a later "<b>".
                boldDepth += tag->closing ? (boldDepth > 0 ? -1 : 0) : 1;
            }
        }
        // Any other well-formed tag is dropped.
        if (!understood) {
            pending.push_back(text[i++]);
            continue;
        }
        i += tag->length;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // Only the text of the runs is used, so the base look passed here does not matter. Markup that
    // the parser keeps as text stays in the result.
    for (auto& run : ParseRichText(text, Color{}, 0, false)) out += run.text;
    return out;
}

} // namespace plat
