/*
 * Turns styled text into positioned pieces that share cached glyph textures. Layout looks a text
 * up by a key made from its box and runs, and on a miss Build splits it into words, wraps them,
 * and draws each same-style stretch through Run with a font from Font. Kept layouts co-own the
 * drawn runs, which are white so one texture can serve any tint. Lookups are stamped with the
 * frame counter that EndFrame advances, and idle entries are erased there, so a returned layout
 * reference must not be kept across EndFrame.
 */
#include "platform/render/text_engine.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/render/painter.hpp"

namespace plat {
namespace {

constexpr long kKeepFrames = 120; // unused this long: dropped

// The shipped font wins over the system one. The error_code overloads make an unreadable or
// missing path count as "not found" instead of throwing; an empty result means neither place has
// the file.
std::string FindFont(const char* file) {
    std::error_code ec;
    const std::filesystem::path shipped = std::filesystem::path(Resources::Root()) / "fonts" / file;
    if (std::filesystem::is_regular_file(shipped, ec)) return shipped.string();
    const std::filesystem::path system = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
    if (std::filesystem::is_regular_file(system, ec)) return system.string();
    return {};
}

struct Item {
    std::string text;
    // Index into the runs being laid out, not a style value; Build uses it to find the font and
    // the colour again.
    int style = 0;
    enum Kind { Word, Space, Newline } kind = Word;
    int width = 0;
};

// Splits runs into words, spaces and line breaks, each keeping its run's style.
std::vector<Item> Split(const std::vector<StyledRun>& runs) {
    std::vector<Item> items;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        // Each pass takes one newline or the longest stretch of blanks or non-blanks. "ab  c\nd"
        // gives word "ab", a two-blank space, word "c", a newline and word "d". Consecutive
        // newlines stay separate items, so blank lines survive.
        while (i < t.size()) {
            if (t[i] == '\n') {
                items.push_back({"\n", static_cast<int>(r), Item::Newline});
                ++i;
                continue;
            }
            const bool space = t[i] == ' ' || t[i] == '\t';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ' || t[j] == '\t') == space) ++j;
            items.push_back({t.substr(i, j - i), static_cast<int>(r), space ? Item::Space : Item::Word});
            i = j;
        }
    }
    return items;
}

} // namespace

GlyphRun::~GlyphRun() {
    if (texture) SDL_DestroyTexture(texture);
}

TextEngine::TextEngine(SDL_Renderer* renderer) : renderer_(renderer) {
    regularPath_ = FindFont("DejaVuSans.ttf");
    boldPath_ = FindFont("DejaVuSans-Bold.ttf");
    // Without a bold file, bold text is drawn with the regular face rather than not at all.
    if (boldPath_.empty()) boldPath_ = regularPath_;
    if (regularPath_.empty()) {
        Log::Error("text: no DejaVuSans.ttf in the resource folder or the system fonts; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error("text: ", TTF_GetError());
        return;
    }
    // Set only once a font path is known and SDL_ttf is running; Layout gives empty results
    // without it, and the destructor calls TTF_Quit only with it.
    ready_ = true;
}

TextEngine::~TextEngine() {
    // Layouts and runs go first because their textures belong to the renderer, which must still
    // exist here. Fonts must be closed before TTF_Quit.
    layouts_.clear();
    runs_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* TextEngine::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // A failed open stays in the map as null, so it is logged once per size and weight instead of
    // on each request. Callers have to accept null.
    auto [it, fresh] = fonts_.try_emplace({pixelSize, bold}, nullptr);
    if (fresh) {
        it->second = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
        if (!it->second) Log::Error("text: cannot open the font: ", TTF_GetError());
    }
    return it->second;
}

std::shared_ptr<GlyphRun> TextEngine::Run(const std::string& text, int pixelSize, bool bold) {
    std::string key = std::to_string(pixelSize) + (bold ? "b:" : "r:") + text;
    auto& entry = runs_[key];
    entry.lastUsed = frame_;
    if (entry.run) return entry.run;
    // The entry is filled before anything can fail: without a font, text or surface the run stays
    // cached with no texture and zero size, and is not tried again while it is kept.
    entry.run = std::make_shared<GlyphRun>();
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || text.empty()) return entry.run;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return entry.run;
    entry.run->texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.run->width = surface->w;
    entry.run->height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.run->texture) SDL_SetTextureBlendMode(entry.run->texture, SDL_BLENDMODE_BLEND);
    return entry.run;
}

const TextLayout& TextEngine::Layout(const std::vector<StyledRun>& runs, const TextBox& box) {
    static const TextLayout kEmpty;
    if (!ready_) return kEmpty;
    // The key holds what Build depends on: box, alignment, wrapping, spacing, and each run's size,
    // weight, colour and text. Colour includes alpha, so a caller that fades text through the run
    // colour would get a new layout for each alpha step.
    std::string key = std::to_string(SaturatingToInt(box.width)) + ',' + std::to_string(SaturatingToInt(box.height)) +
                      ',' + std::to_string(static_cast<int>(box.hAlign)) + std::to_string(static_cast<int>(box.vAlign)) +
                      (box.wrap ? 'w' : 'n') + std::to_string(box.lineSpacing);
    for (const auto& r : runs) {
        const SDL_Color c = ToSdl(r.color);
        key += '|' + std::to_string(r.pixelSize) + (r.bold ? 'b' : 'r') + std::to_string(c.r) + ',' +
               std::to_string(c.g) + ',' + std::to_string(c.b) + ',' + std::to_string(c.a) + ':' + r.text;
    }
    auto [it, fresh] = layouts_.try_emplace(std::move(key));
    if (fresh) it->second.layout = Build(runs, box);
    it->second.lastUsed = frame_;
    return it->second.layout;
}

TextLayout TextEngine::Build(const std::vector<StyledRun>& runs, const TextBox& box) {
    TextLayout out;
    std::vector<Item> items = Split(runs);
    auto fontOf = [&](int style) { return Font(runs[static_cast<size_t>(style)].pixelSize, runs[static_cast<size_t>(style)].bold); };
    for (auto& item : items) {
        if (item.kind == Item::Newline) continue;
        int w = 0, h = 0;
        if (TTF_Font* f = fontOf(item.style)) TTF_SizeUTF8(f, item.text.c_str(), &w, &h);
        item.width = w;
    }

    // Break into lines of item indices.
    std::vector<std::vector<size_t>> lines(1);
    // Holds one entry per line, in step with `lines`. In "a\n\nb" the middle line has no pieces,
    // so it takes its height from the run that held the newline opening it.
    std::vector<int> lineStyle{0}; // the style that sizes an empty line
    float x = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == Item::Newline) {
            lines.emplace_back();
            lineStyle.push_back(item.style);
            x = 0;
            continue;
        }
        // The x > 0 test lets a word wider than the box stand on a line of its own instead of
        // breaking forever. Blanks before the break are removed so they do not count in the width
        // used for alignment.
        if (item.kind == Item::Word && box.wrap && x > 0 && x + static_cast<float>(item.width) > box.width) {
            while (!lines.back().empty() && items[lines.back().back()].kind == Item::Space) lines.back().pop_back();
            lines.emplace_back();
            lineStyle.push_back(item.style);
            x = 0;
        }
        // Blanks are skipped at the start of later lines; on the first line they are kept as an
        // indent.
        if (item.kind == Item::Space && x == 0 && lines.size() > 1 && lines.back().empty()) continue;
        lines.back().push_back(i);
        x += static_cast<float>(item.width);
    }

    struct LinePiece {
        std::string text;
        int style;
    };
    struct Line {
        std::vector<LinePiece> pieces;
        float width = 0;
        int ascent = 0;
        int skip = 0;
    };
    std::vector<Line> laid;
    for (size_t l = 0; l < lines.size(); ++l) {
        Line line;
        for (size_t idx : lines[l]) {
            const Item& item = items[idx];
            // Neighbouring items of one style are joined again, so a line in a single style needs
            // one texture rather than one per word.
            if (!line.pieces.empty() && line.pieces.back().style == item.style) line.pieces.back().text += item.text;
            else line.pieces.push_back({item.text, item.style});
        }
        std::vector<int> styles;
        for (auto& p : line.pieces) styles.push_back(p.style);
        if (styles.empty() && !runs.empty()) styles.push_back(lineStyle[l]);
        for (int s : styles) {
            if (TTF_Font* f = fontOf(s)) {
                line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                line.skip = std::max(line.skip, TTF_FontLineSkip(f));
            }
        }
        laid.push_back(std::move(line));
    }

    float top = 0;
    std::vector<float> lineTops;
    for (size_t l = 0; l < laid.size(); ++l) {
        lineTops.push_back(top);
        const float skip = static_cast<float>(laid[l].skip);
        // Spacing stretches the step between lines but not the last line. Three lines with skip 20
        // and spacing 1.5 start at 0, 30 and 60, and the height is 80. In a box 100 high, middle
        // alignment then starts the text at 10.
        top += l + 1 < laid.size() ? skip * box.lineSpacing : skip;
    }
    out.height = top;
    const float yStart = box.vAlign == TextVAlign::Top      ? 0
                         : box.vAlign == TextVAlign::Middle ? (box.height - out.height) * 0.5f
                                                            : box.height - out.height;
    for (size_t l = 0; l < laid.size(); ++l) {
        Line& line = laid[l];
        std::vector<TextPiece> pieces;
        float px = 0;
        for (auto& p : line.pieces) {
            const StyledRun& style = runs[static_cast<size_t>(p.style)];
            TTF_Font* f = fontOf(p.style);
            TextPiece piece;
            piece.run = Run(p.text, std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize), style.bold);
            piece.color = style.color;
            piece.x = px;
            // Lowers smaller fonts so that all pieces of a line share a baseline: with a line
            // ascent of 30, a piece whose font has ascent 12 moves down by 18.
            piece.y = lineTops[l] + yStart + static_cast<float>(line.ascent - (f ? TTF_FontAscent(f) : 0));
            px += static_cast<float>(piece.run->width);
            pieces.push_back(std::move(piece));
        }
        line.width = px;
        out.width = std::max(out.width, px);
        // The shift is negative when the line is wider than the box, so centred text then
        // overhangs both sides and right-aligned text overhangs the left.
        const float shift = box.hAlign == TextHAlign::Left     ? 0
                            : box.hAlign == TextHAlign::Center ? (box.width - line.width) * 0.5f
                                                               : box.width - line.width;
        for (auto& piece : pieces) {
            piece.x += shift;
            out.pieces.push_back(std::move(piece));
        }
    }
    return out;
}

void TextEngine::EndFrame() {
    ++frame_;
    // Sweeping every 30 frames keeps the cost low, so an entry may outlive kKeepFrames a little:
    // one last used at frame 10 is dropped at frame 150.
    if (frame_ % 30 != 0) return;
    // Layouts must be swept before runs: erasing a layout releases its runs, whose use count can
    // then fall to 1, the cache's own share, and let them go in the same sweep.
    std::erase_if(layouts_, [&](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
    // A run lives while a kept layout holds it or it was drawn recently.
    std::erase_if(runs_, [&](const auto& kv) { return kv.second.run.use_count() == 1 && kv.second.lastUsed + kKeepFrames < frame_; });
}

} // namespace plat
