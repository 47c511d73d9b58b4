// The settings form: the volume mapping both ways, volumes stored only on close, the statistics
// as plain numbers, the panels sliding in and out on time, and the whole road by clicks with a
// relaunch.
#include <gtest/gtest.h>

#include <string>

#include "core/game_constaint.hpp"
#include "platform/anim/tween_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_setting.hpp"
#include "tests/game/screens/player_taps.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using Keys = GameConstaint::KeyDataGame;

// Runs the full game scene in a world of its own, so that a test can leave the scene and start the
// game again on the same saved values, which the relaunch test depends on.
class Settings : public ::testing::Test, public screens_test::PlayerTaps<Settings> {
protected:
    // The values are stored before the scene is built, so the start-up already sees the tutorial
    // done and the daily gift taken, and the menu is free for clicks.
    Settings() {
        plat::PlayerPrefs::SetInt("TutorialStep", 25);
        plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
        Launch();
    }
    void Launch() {
        game = app::BuildGameScene(world.scene());
        world.Load();
        world.Advance(road_test::kMenuReady);
    }
    // The old scene goes first, then the preferences are reopened, so the new game can only know
    // what was really stored. Launch assigns a new game, so references taken from form() or hub()
    // before this call must be fetched again.
    void Relaunch() {
        world.ResetScene();
        world.ReopenPrefs();
        Launch();
    }
    FormSetting& form() { return *game.hub->formSetting; }
    GameManager& hub() { return *game.hub; }
    float Music() { return hub().audioMusic->volume(); }
    float Sound() { return hub().audioSound->volume(); }
public:
    // These two are public, unlike the rest of the fixture, because the PlayerTaps base drives the
    // derived class through them.
    plat::Scene& scene() { return world.scene(); }
    void Step(int frames = 1) { world.Step(frames); }

protected:
    // An ASSERT in a helper leaves only the helper: the test that called it goes on, with the
    // failure recorded.
    void OpenSettings() {
        ASSERT_TRUE(Click("Canvas/FormMenu/btnSetting"));
        world.Advance(0.35);
        ASSERT_TRUE(form().isOpened);
    }
    float PanelY(const plat::Ref<plat::RectTransform>& panel) { return panel->anchoredPosition.y; }

    testing_support::World world;
    app::GameScene game;
};

// The music slider runs to 2.5 for a full volume, so slider = volume x 2.5 and volume = slider /
// 2.5. The sound slider holds the volume itself.
TEST_F(Settings, TheSlidersMapTheVolumesBothWays) {
    hub().audioMusic->SetVolume(0.4f);
    hub().audioSound->SetVolume(0.6f);
    OpenSettings();
    EXPECT_FLOAT_EQ(form().sliderMusic->value(), 1.0f) << "music 0.4 shows as 1";
    EXPECT_FLOAT_EQ(form().sliderSound->value(), 0.6f) << "sound unchanged";

    struct Case {
        float slider, music;
    };
    // Both ends and two points between: 1 / 2.5 = 0.4, 0.5 / 2.5 = 0.2, 2.5 / 2.5 = 1 and 0 stays
    // 0.
    for (const Case c : {Case{1.0f, 0.4f}, Case{0.5f, 0.2f}, Case{2.5f, 1.0f}, Case{0.0f, 0.0f}}) {
        form().sliderMusic->SetValue(c.slider);
        EXPECT_FLOAT_EQ(Music(), c.music) << "slider " << c.slider;
    }
    form().sliderSound->SetValue(0.3f);
    EXPECT_FLOAT_EQ(Sound(), 0.3f);
    EXPECT_FLOAT_EQ(hub().audioSoundSpecial->volume(), 0.3f) << "the special source follows the sound slider";
}

TEST_F(Settings, VolumesAreStoredOnlyWhenTheFormCloses) {
    OpenSettings();
    form().sliderMusic->SetValue(0.5f);
    form().sliderSound->SetValue(0.25f);
    // This also requires that neither the start-up nor opening the form writes the keys.
    EXPECT_FALSE(plat::PlayerPrefs::HasKey(Keys::key_Music)) << "nothing is stored before the close";
    EXPECT_FALSE(plat::PlayerPrefs::HasKey(Keys::key_Sound));
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/btnClose"));
    // The slider's 0.5 is stored as 0.5 / 2.5 = 0.2. The fallback of -1 is no possible volume, so
    // a key that was not written cannot pass.
    EXPECT_FLOAT_EQ(plat::PlayerPrefs::GetFloat(Keys::key_Music, -1), 0.2f) << "stored as the volume, not the slider";
    EXPECT_FLOAT_EQ(plat::PlayerPrefs::GetFloat(Keys::key_Sound, -1), 0.25f);
    EXPECT_FALSE(form().isOpened);
    EXPECT_TRUE(hub().formMenu->effLogo->activeSelf()) << "the close shows the menu's logo glow again";
}

TEST_F(Settings, OpeningAndClosingUntouchedStoresTheCurrentVolumes) {
    hub().audioMusic->SetVolume(0.4f);
    OpenSettings();
    EXPECT_FALSE(hub().formMenu->effLogo->activeSelf()) << "the logo glow hides while the form is open";
    form().OnClickClose();
    EXPECT_FLOAT_EQ(plat::PlayerPrefs::GetFloat(Keys::key_Music, -1), 0.4f);
    EXPECT_FLOAT_EQ(plat::PlayerPrefs::GetFloat(Keys::key_Sound, -1), Sound());
}

// The five values follow the order of txtStats: highest score, enemies killed, matches played,
// deaths, coins earned. 1000000 shows that no digit grouping is added, and 0 that an empty
// statistic is written as a digit, not left blank.
TEST_F(Settings, StatisticsArePlainNumbersFromTheStore) {
    game.store->SetHightestScore(12345);
    game.store->SetEnemiesKilled(1000000);
    game.store->SetMatchPlayed(7);
    game.store->SetCountDeath(0);
    game.store->SetCoinEarned(250);
    OpenSettings();
    const char* expected[] = {"12345", "1000000", "7", "0", "250"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(form().txtStats[i]->text, expected[i]) << "entry " << i;
}

TEST_F(Settings, PanelsSlideInAndOutOnTime) {
    struct Case {
        const char* open;
        const char* back;
        // A pointer to member, so one loop body can drive both panels; it is applied to the
        // current form inside the loop.
        plat::Ref<plat::RectTransform> FormSetting::*panel;
    };
    for (const Case c : {Case{"btnStats", "pn_Stats", &FormSetting::pn_Stats}, Case{"btnCredits", "pn_Credits", &FormSetting::pn_Credits}}) {
        SCOPED_TRACE(c.open);
        OpenSettings();
        const plat::Ref<plat::RectTransform>& panel = form().*c.panel;
        EXPECT_FLOAT_EQ(PanelY(panel), 717) << "waiting above the canvas";
        ASSERT_TRUE(Click(std::string("Canvas/FormSetting/obj_MainPopup/") + c.open));
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_FALSE(form().obj_MainPopup->activeSelf());
        // The checks at 0.7 s and 0.8 s bracket the end of the slide, so a faster or a slower one
        // fails.
        world.Advance(0.7);
        EXPECT_GT(PanelY(panel), 0) << "still sliding at 0.7 s";
        world.Advance(0.1);
        EXPECT_FLOAT_EQ(PanelY(panel), 0) << "in place at 0.8 s";

        ASSERT_TRUE(Click(std::string("Canvas/FormSetting/") + c.back + "/btnClose"));
        world.Advance(0.8);
        EXPECT_FLOAT_EQ(PanelY(panel), 717) << "back above at 0.8 s";
        EXPECT_TRUE(panel->gameObject().activeSelf()) << "hidden only 1 s after the slide-out starts";
        EXPECT_FALSE(form().obj_MainPopup->activeSelf());
        // 0.8 + 0.2 brings the time to 1 s after the click on close. At that moment the panel is
        // hidden and the main panel returns; until then neither is swapped, though the slide
        // itself has ended.
        world.Advance(0.2);
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_TRUE(form().obj_MainPopup->activeSelf());
        form().OnClickClose();
        // The next round opens the settings from the menu's button, which is covered until this
        // form has left.
        world.Advance(0.4);
    }
}

// The credits' position is compared with itself over time: it must grow while the panel is shown,
// then read the same twice, one second apart, after the panel has gone.
TEST_F(Settings, TheCreditsScrollWhileShownAndPauseAfterTheirPanelLeaves) {
    OpenSettings();
    plat::TweenAnimation& credits = *form().animation_Credits;
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/btnCredits"));
    const float start = credits.GetComponent<plat::RectTransform>()->anchoredPosition.y;
    world.Advance(1);
    const float scrolled = credits.GetComponent<plat::RectTransform>()->anchoredPosition.y;
    EXPECT_GT(scrolled, start);
    form().CloseCredits();
    // Just past the 1 s at which the closed panel is hidden, so the first of the two readings is
    // taken after the scroll should have stopped.
    world.Advance(1.05);
    const float paused = credits.GetComponent<plat::RectTransform>()->anchoredPosition.y;
    world.Advance(1);
    EXPECT_FLOAT_EQ(credits.GetComponent<plat::RectTransform>()->anchoredPosition.y, paused);
}

// The first close would hide the panel 1 s later. The panel is opened again at 0.5 s and checked
// at 0.5 + 0.8 = 1.3 s, past the moment the old return was due, so a return still pending would
// have hidden the panel by then.
TEST_F(Settings, OpeningAPanelCancelsAPendingReturnOfTheMainPanel) {
    OpenSettings();
    form().OpenStats();
    world.Advance(0.8);
    form().CloseStats();
    world.Advance(0.5);
    form().OpenStats();
    world.Advance(0.8);
    EXPECT_TRUE(form().pn_Stats->gameObject().activeSelf()) << "the first close's return no longer hides the panel";
    EXPECT_FALSE(form().obj_MainPopup->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(form().pn_Stats), 0);
}

TEST_F(Settings, ByClicksTheMusicSliderIsKeptOverARelaunch) {
    OpenSettings();
    // A slider takes the value of the point that is hit, so its centre gives 2.5 / 2 = 1.25, which
    // is a volume of 1.25 / 2.5 = 0.5.
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/sliderMusic")); // its centre: half of 2.5
    EXPECT_FLOAT_EQ(form().sliderMusic->value(), 1.25f);
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    ASSERT_TRUE(Click("Canvas/FormSetting/obj_MainPopup/btnClose"));
    world.Advance(0.5);
    Relaunch();
    EXPECT_FLOAT_EQ(Music(), 0.5f) << "the hub reads the stored volume at start-up";
    OpenSettings();
    EXPECT_FLOAT_EQ(form().sliderMusic->value(), 1.25f);
}

} // namespace
