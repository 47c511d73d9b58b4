// The free-coins video cool-down of the shop screens: "MM:SS" counting down by frame time, the
// badge hidden at 0, no video while it shows, reloaded from its stored end on opening and pause.
#include <gtest/gtest.h>

#include "platform/store/clock.hpp"
#include "platform/ui/text.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

// Fractions are cut, not rounded: 89.99 becomes 89 s, or 1 x 60 + 29. Negative values read as
// zero, and whole hours drop out, so 3601 s shows only its last second.
TEST(VideoCooldown, TheLabelShowsWholeMinutesAndSecondsOfWhatIsLeft) {
    const struct {
        float seconds;
        const char* label;
    } cases[] = {{90, "01:30"}, {89.99f, "01:29"}, {59.5f, "00:59"}, {0.4f, "00:00"}, {0, "00:00"}, {-3, "00:00"}, {3601, "00:01"}};
    for (const auto& c : cases) EXPECT_EQ(VideoCooldown::Format(c.seconds), c.label) << c.seconds;
}

// StoreEnd writes the end moment straight into the preferences, counted from the world's clock. A
// screen takes it up only when it reads the key again, on opening, in InitTimer or on a pause.
struct Cooldown : ShopWorld {
    void StoreEnd(double secondsFromNow, const std::string& key = "Watchedvideo_ShopCostume") {
        plat::PlayerPrefs::SetString(key, world().clock().Now().AddSeconds(secondsFromNow).ToString());
    }
};

// The figures fit a countdown that starts at 90 on opening: the 0.4 s fade leaves 89.6 (01:29),
// 29.5 s more leave 60.1 (01:00), and the last 60.2 s take it past 0.
TEST(VideoCooldown, AnEndNinetySecondsAheadShowsOneMinuteTwentyNineInTheFirstFrame) {
    Cooldown w;
    w.StoreEnd(90);
    w.OpenShop(); // the fade-in is 0.4 s of frames
    VideoCooldown& cd = w.shop().cooldown;
    EXPECT_TRUE(cd.badge->activeSelf());
    EXPECT_EQ(cd.label->text, "01:29");
    w.Advance(29.5); // 30 s after the opening
    EXPECT_EQ(cd.label->text, "01:00");
    w.Advance(60.2);
    EXPECT_FALSE(cd.badge->activeSelf()) << "hidden at 0";
    // The fallback "x" tells a key holding an empty string from a key that is gone; the end is
    // blanked, not deleted.
    EXPECT_EQ(plat::PlayerPrefs::GetString("Watchedvideo_ShopCostume", "x"), "");
}

TEST(VideoCooldown, NoVideoIsAskedForWhileTheBadgeShows) {
    Cooldown w;
    w.OpenShop();
    w.shop().WatchVideoToEarnCoin(0);
    EXPECT_EQ(w.LastVideo(), 0);
    // The first video has to be gone, or the -1 expected below could not tell a refused request
    // from one still showing.
    ASSERT_TRUE(w.Click(ads_test::kCloseButton)); // closed before its end: no grant
    w.shop().SetTimeWatchVideo(); // what the grant of the free-coins video calls
    w.Advance(0.05);
    EXPECT_TRUE(w.shop().cooldown.badge->activeSelf());
    w.shop().WatchVideoToEarnCoin(0);
    EXPECT_EQ(w.LastVideo(), -1) << "no video while the badge shows";
    // Compared to the tick although 0.05 s of frames have run, so the world's clock must not move
    // with the frames.
    EXPECT_EQ(plat::DateTime::Parse(plat::PlayerPrefs::GetString("Watchedvideo_ShopCostume"))->Ticks(),
              w.world().clock().Now().AddSeconds(60).Ticks())
        << "the end moment is stored, 60 s from the trusted clock's now";
}

TEST(VideoCooldown, StoredEndsInThePastOrThatDoNotParseMeanNoCoolDownAndAreCleared) {
    for (const std::string& stored : {std::string("past"), std::string("not a date")}) {
        SCOPED_TRACE(stored);
        Cooldown w;
        if (stored == "past") w.StoreEnd(-5);
        else plat::PlayerPrefs::SetString("Watchedvideo_ShopCostume", stored);
        // InitTimer is called without opening the shop, so the reading and clearing of the key is
        // tested with no frame in between.
        w.shop().InitTimer();
        EXPECT_EQ(w.shop().cooldown.countdown, 0);
        EXPECT_EQ(plat::PlayerPrefs::GetString("Watchedvideo_ShopCostume", "x"), "");
    }
}

TEST(VideoCooldown, AnApplicationPauseReadsTheStoredEndAgain) {
    Cooldown w;
    w.OpenShop();
    EXPECT_EQ(w.shop().cooldown.countdown, 0);
    w.StoreEnd(30);
    w.shop().OnApplicationPause(true);
    // No frame runs after the pause, so the countdown is exactly the stored 30 s.
    EXPECT_EQ(w.shop().cooldown.countdown, 30);
}

TEST(VideoCooldown, TheGunScreenCountsItsOwnUnderItsOwnKey) {
    Cooldown w;
    w.StoreEnd(90, "Watchedvideo_InSelectGun");
    w.OpenGuns();
    EXPECT_EQ(w.guns().cooldown.label->text, "01:29");
    // The shop's key was never written, so a value here would mean that the two screens share a
    // countdown.
    EXPECT_EQ(w.shop().cooldown.countdown, 0);
    w.guns().WatchVideoToEarnCoin(0);
    EXPECT_EQ(w.LastVideo(), -1);
    // Ends the wait by hand. The short advance after it gives the screen a frame to act on the 0
    // before the next request, which must then show the video.
    w.guns().cooldown.countdown = 0;
    w.Advance(0.05);
    w.guns().WatchVideoToEarnCoin(0);
    EXPECT_EQ(w.LastVideo(), 0);
    w.guns().SetTimeWatchVideo();
    EXPECT_EQ(w.guns().cooldown.countdown, 60);
}

} // namespace
} // namespace shop_test
