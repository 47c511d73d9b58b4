// Long autoplay soaks of the whole game, one seed each: at every frame the menu is never open
// together with the HUD or the result screen, matches keep finishing (never five minutes without
// one) and nothing is logged as an error. Under the sanitizers the soaks are shorter (the same road,
// fewer matches).
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define ROAD_SOAK_SHORT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROAD_SOAK_SHORT 1
#endif
#endif

#ifdef ROAD_SOAK_SHORT
constexpr double kSoakSeconds = 6 * 60;
constexpr std::uint32_t kSeeds[] = {1, 2};
#else
constexpr double kSoakSeconds = 30 * 60;
constexpr std::uint32_t kSeeds[] = {1, 2, 3};
#endif

constexpr double kLongestWithoutAFinish = 5 * 60;

std::string Joined(const std::vector<std::string>& names, size_t last = 100) {
    std::ostringstream out;
    for (size_t i = names.size() > last ? names.size() - last : 0; i < names.size(); ++i) out << names[i] << "; ";
    return out.str();
}

class RoadSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RoadSoak, OneFullScreenFormAtATimeAndMatchesKeepFinishing) {
    const std::uint32_t seed = GetParam();
    road_test::RoadWorld w([seed] { // seeded as --seed does
        plat::Random::InitState(seed);
        plat::GameRandom::Seed(seed);
        // A few free boxes, so the road passes the box screen too.
        plat::PlayerPrefs::SetInt("CountBoxNormal", 2);
        plat::PlayerPrefs::SetInt("CountBoxEpic", 1);
    });
    AddAutoplay(w.scene(), seed);
    const ScreensAutoplay& player = *w.scene().find<ScreensAutoplay>();
    // What a failure shows: the open forms and the player's last presses.
    auto road = [&] { return "open forms: " + Joined(w.Forms()) + "last presses: " + Joined(player.actions, 6); };
    const FormMenu& menu = w.Get<FormMenu>();
    const FormGamePlay& hud = w.Get<FormGamePlay>();
    const FormGameOver& result = w.Get<FormGameOver>();

    int finished = 0;
    double lastFinish = 0;
    const int frames = static_cast<int>(kSoakSeconds * 100);
    for (int frame = 0; frame < frames; ++frame) {
        w.Step();
        const double now = plat::Time::time();
        if (menu.isOpened && (hud.isOpened || result.isOpened)) {
            FAIL() << "at " << now << " s the menu is open with " << (hud.isOpened ? "the HUD" : "the result screen")
                   << "; " << road();
        }
        if (w.gc().matchesFinished() > finished) {
            finished = w.gc().matchesFinished();
            lastFinish = now;
        }
        if (now - lastFinish > kLongestWithoutAFinish)
            FAIL() << "no match finished from " << lastFinish << " s to " << now << " s; " << road();
    }
    EXPECT_GE(finished, static_cast<int>(kSoakSeconds / kLongestWithoutAFinish) + 1);
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
    for (const auto& e : w.world.log().Entries())
        if (e.level == plat::LogLevel::Error) ADD_FAILURE() << e.text;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoadSoak, ::testing::ValuesIn(kSeeds));

} // namespace
