// The game's names reach the platform's placeholders: its clips sound like what they are, its
// map backgrounds are the eight pictures in order and its icons carry their glyphs and colours.
// (Each game test program registers them at start, as the game does.)
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/audio/synth.hpp"
#include "platform/render/procedural_looks.hpp"
#include "screens/road_content.hpp"

namespace {

using plat::Glyph;
using plat::LookKind;
using plat::synth::Kind;

TEST(PlatformNames, TheGamesClipsCallForTheirSounds) {
    const std::pair<const char*, Kind> cases[] = {
        {"btnClick", Kind::Click}, {"enemyPistol", Kind::Shot},    {"paintBall0", Kind::Shot},
        {"icegun1", Kind::Shot},   {"coin", Kind::Coin},           {"yeahh", Kind::Coin},
        {"miss", Kind::Miss},      {"notEnoughCoinGem", Kind::Coin}, {"gameOver", Kind::Die},
        {"laugh1", Kind::Die},     {"hehe0", Kind::Die},           {"WeaponSelect", Kind::Reload},
        {"sfxPaper", Kind::Reload}, {"sfxCountdown", Kind::Beep},  {"spinBGM", Kind::Music},
        {"audioMusic", Kind::Music}, {"fight", Kind::Tone},
    };
    for (auto [name, kind] : cases) EXPECT_EQ(plat::synth::KindOf(name), kind) << name;
}

TEST(PlatformNames, EveryMapBackgroundIsItsOwnPicture) {
    for (int n = 1; n <= RoadContent::kMapCount; ++n) {
        const std::string sprite = RoadContent::kMapSpritePrefix + std::to_string(n);
        EXPECT_EQ(plat::ClassifySprite(sprite), LookKind::Background) << sprite;
        EXPECT_EQ(plat::BackgroundNumber(sprite), n) << sprite;
    }
    EXPECT_EQ(plat::ClassifySprite("bg_menu"), LookKind::Panel);
}

TEST(PlatformNames, IconsCarryTheirGlyphsAndColours) {
    const std::pair<const char*, Glyph> cases[] = {
        {"icon_coin", Glyph::Circle}, {"icon_star", Glyph::Star}, {"heart", Glyph::Heart}, {"lock", Glyph::Lock},
        {"btnClose", Glyph::Cross},   {"btn_play", Glyph::Triangle}, {"icon_gem", Glyph::Diamond}, {"btnBack", Glyph::Arrow},
    };
    for (auto [name, glyph] : cases) EXPECT_EQ(plat::GlyphOf(name), glyph) << name;
    EXPECT_EQ(plat::ClassifySprite("UI/coin"), LookKind::Icon);
    EXPECT_EQ(plat::LookColor("icon_coin"), (plat::Color{0.98f, 0.78f, 0.18f, 1}));
    EXPECT_EQ(plat::LookColor("heart"), (plat::Color{0.9f, 0.2f, 0.28f, 1}));
}

} // namespace
