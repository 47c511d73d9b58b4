/*
 * Derives a sprite's look from its name alone: the kind, the main colour, the background number
 * and the glyph. The functions keep no result; they read one shared table of registered words,
 * which SetLookNames replaces as a whole. Names are lowercased before words are searched, and the
 * first matching row wins, so row order matters. Names without a matching word get their colour
 * from a hash.
 */
#include "platform/render/procedural_looks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace plat {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view LastPart(std::string_view s) {
    const auto slash = s.find_last_of('/');
    return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

// This hash is spelled out because std::hash may differ between libraries, while a name must keep
// its look everywhere. The multiplication wraps as unsigned arithmetic does.
std::uint32_t Fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Expects h from 0 to below 360 and s and v within 0..1. For 120, 0.5, 0.8: c is 0.4, x is 0 and m
// is 0.4, giving (0.4, 0.8, 0.4).
Color FromHsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = h / 60.f;
    const float x = c * (1 - std::abs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

LookNames& Names() {
    static LookNames names;
    return names;
}

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsBackgroundName(const std::string& lower, std::string_view lowerLast) {
    if (lowerLast.find("background") != std::string_view::npos) return true;
    return std::any_of(Names().backgroundPrefixes.begin(), Names().backgroundPrefixes.end(), [&](const std::string& prefix) {
        const std::string p = Lower(prefix);
        // The prefix is matched against the whole path and needs at least one digit and nothing
        // else after it: "BG/bg" accepts "BG/bg3" but neither "BG/bg" nor "BG/bg3b".
        return lower.size() > p.size() && lower.compare(0, p.size(), p) == 0 && IsDigits(std::string_view(lower).substr(p.size()));
    });
}

} // namespace

void SetLookNames(LookNames names) {
    // Words are lowercased once here, since the searches compare them with lowercased names;
    // prefixes are lowercased when they are compared.
    for (auto& [word, glyph] : names.glyphWords) word = Lower(word);
    for (auto& [word, colour] : names.colourWords) word = Lower(word);
    Names() = std::move(names);
}

LookKind ClassifySprite(std::string_view spriteName) {
    const std::string lower = Lower(spriteName);
    const std::string last(LastPart(lower));
    // The order of these tests settles names that fit several kinds: "btn_icon" is a button.
    if (last.empty() || last == "white" || last == "square" || last == "pixel") return LookKind::Plain;
    if (IsBackgroundName(lower, last)) return LookKind::Background;
    if (lower.find("btn") != std::string::npos || lower.find("button") != std::string::npos) return LookKind::Button;
    if (lower.find("icon") != std::string::npos) return LookKind::Icon;
    for (const auto& [word, glyph] : Names().glyphWords)
        if (last.find(word) != std::string::npos) return LookKind::Icon;
    return LookKind::Panel;
}

std::optional<Glyph> GlyphOf(std::string_view spriteName) {
    const std::string lower = Lower(spriteName);
    for (const auto& [word, glyph] : Names().glyphWords)
        if (lower.find(word) != std::string::npos) return glyph;
    return std::nullopt;
}

Color LookColor(std::string_view spriteName) {
    if (ClassifySprite(spriteName) == LookKind::Plain) return {1, 1, 1, 1};
    const std::string lower = Lower(spriteName);
    for (const auto& [word, colour] : Names().colourWords)
        if (lower.find(word) != std::string::npos) return colour;
    const std::uint32_t h = Fnv1a(spriteName);
    // The hue uses the whole hash and the saturation its bits from 9 up, so the two vary
    // separately. Saturation stays within 0.45 to 0.64.
    return FromHsv(static_cast<float>(h % 360u), 0.45f + static_cast<float>((h >> 9) % 20u) / 100.f, 0.82f);
}

int BackgroundNumber(std::string_view spriteName) {
    const std::string_view last = LastPart(spriteName);
    size_t i = last.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(last[i - 1]))) --i;
    // At most three digits are read, so stoi cannot overflow; a longer number goes to the hash
    // below.
    if (i < last.size() && last.size() - i <= 3) {
        const int n = std::stoi(std::string(last.substr(i)));
        if (n >= 1 && n <= 8) return n;
        // Numbers beyond the eight pictures wrap round: 9 gives 1 and 12 gives 4. The added 800
        // keeps the 0 case positive, which gives 8.
        return (n - 1 + 8 * 100) % 8 + 1;
    }
    return static_cast<int>(Fnv1a(spriteName) % 8u) + 1;
}

} // namespace plat
