/*
 * Fills the platform layer's two word tables, one that sorts sounds into kinds and one that gives
 * looks their glyph and colour. Register makes both calls and keeps no state of its own.
 */
#include "screens/platform_names.hpp"

#include "platform/audio/synth.hpp"
#include "platform/render/procedural_looks.hpp"
#include "screens/road_content.hpp"

namespace PlatformNames {

void Register() {
    using plat::synth::Kind;
    // Several words can lead to one kind, so a new sound family needs just another word in the
    // fitting row, not a new kind.
    plat::synth::SetKindWords({
        {Kind::Music, {"music", "bgm"}},
        {Kind::Click, {"click", "btn", "button", "tap"}},
        {Kind::Shot, {"gun", "shot", "shoot", "pistol", "fire", "paint", "ice", "bullet", "rifle"}},
        {Kind::Coin, {"coin", "gem", "purchase", "reward", "gift", "success", "yeah"}},
        {Kind::Miss, {"miss", "notenough", "fail"}},
        {Kind::Die, {"die", "death", "dead", "gameover", "laugh", "hehe"}},
        {Kind::Reload, {"reload", "select", "weapon", "equip", "paper"}},
        {Kind::Beep, {"count", "beep", "note"}},
    });

    using plat::Glyph;
    // "coin" and "heart" stand in both the glyph and the colour list, so each has a shape and a
    // tint, while "claimable" has a colour alone. The background prefix is taken from RoadContent,
    // so both sides share one spelling.
    plat::SetLookNames({
        .backgroundPrefixes = {RoadContent::kMapSpritePrefix},
        .glyphWords = {{"coin", Glyph::Circle},  {"star", Glyph::Star},       {"heart", Glyph::Heart},
                       {"lock", Glyph::Lock},    {"close", Glyph::Cross},     {"exit", Glyph::Cross},
                       {"play", Glyph::Triangle}, {"pause", Glyph::PauseBars}, {"sound", Glyph::Note},
                       {"music", Glyph::Note},   {"gear", Glyph::Gear},       {"setting", Glyph::Gear},
                       {"gem", Glyph::Diamond},  {"diamond", Glyph::Diamond}, {"arrow", Glyph::Arrow},
                       {"back", Glyph::Arrow}},
        .colourWords = {{"coin", {0.98f, 0.78f, 0.18f, 1}}, {"heart", {0.9f, 0.2f, 0.28f, 1}},
                        {"claimable", {1.0f, 0.7f, 0.22f, 1}}}, // today's login cell stands out
    });
}

} // namespace PlatformNames
