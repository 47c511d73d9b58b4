// Map selection: locks by stored key, the video unlock, the selection frame, Play (background,
// intro, loading cover, close), the random choice, the tutorial step and the unlock popup.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_unlock_map.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// Drives map selection in a simulated game, by taps on scene paths or direct calls on the form,
// and checks the form's fields, the stored keys and the playfield. Stored keys must be in place
// before start-up reads them, so a test hands them over as a lambda and the world writes them
// first; MapWorld then runs start-up and goes through the menu to the form. Tests move time on by
// hand and check just before and just after a moment to pin down when something happens. The last
// test uses the plain world, because it must stand at an early tutorial step.
void StoreTutorialStep(int step) { plat::PlayerPrefs::SetInt("TutorialStep", step); }

// A world past start-up with map selection opened from the menu and faded in (tutorial finished).
struct MapWorld : RoadWorld {
    // The test's own keys are written after the defaults, so a test can override them. Start-up
    // and the walk to the form run in the body, once the base class has the stored keys.
    explicit MapWorld(const std::function<void()>& saved = {})
        : RoadWorld([&] {
              StoreTutorialStep(25);
              // Marks the login reward as taken; at step 25 it would otherwise open over the menu
              // and cover the way to map selection.
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
              if (saved) saved();
          }) {
        StartUp();
        PlayToMapSelection();
    }
    FormSelectMap& map() { return Get<FormSelectMap>(); }
    // The lock is the second child of a map's entry, so the order of the children in the scene
    // matters here.
    bool LockShown(int id) { return map().lstTransMap[static_cast<size_t>(id)]->gameObject().Child(1)->activeSelf(); }
    // One frame object serves all maps and is moved under the selected one, so its parent tells
    // which map is marked.
    plat::GameObject* FrameParent() { return map().transSelected->gameObject().parent(); }
    std::string Background() { return map().bgMap->GetComponent<plat::SpriteRenderer>()->sprite; }
    std::string MapButton(int id) { return "Canvas/FormSelectMap/Maps/btnMap" + std::to_string(id); }
};

TEST(MapSelection, OpeningShowsTheLocksOfTheMapsNotUnlocked) {
    MapWorld w([] {
        plat::PlayerPrefs::SetInt("Openmap_3", 1);
        plat::PlayerPrefs::SetInt("Openmap_7", 1);
    });
    EXPECT_EQ(w.map().lstMapOpen, (std::vector<int>{0, 3, 7}));
    // Maps 1, 2, 4, 5 and 6 stay locked. Map 0 is open without a key, and 8 is the random choice,
    // which has no lock to show.
    for (int id = 0; id <= 8; ++id) EXPECT_EQ(w.LockShown(id), id != 0 && id != 3 && id != 7 && id != 8) << "map " << id;
    EXPECT_EQ(w.FrameParent(), &w.map().lstTransMap[0]->gameObject()) << "the frame marks map 0";
    EXPECT_TRUE(w.map().transSelected->gameObject().activeSelf());
}

TEST(MapSelection, TappingAnUnlockedMapSelectsItAndALockedOneAsksForTheVideo) {
    MapWorld w([] { plat::PlayerPrefs::SetInt("Openmap_2", 1); });
    ASSERT_TRUE(w.Click(w.MapButton(2)));
    EXPECT_EQ(w.map().idMap, 2);
    EXPECT_EQ(w.FrameParent(), &w.map().lstTransMap[2]->gameObject());
    // -1 means that no video is on show.
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), -1);

    ASSERT_TRUE(w.Click(w.MapButton(5)));
    EXPECT_EQ(w.map().idMap, 2) << "a locked map is not selected";
    // The locked map is remembered apart from idMap, so the selection stays valid while the player
    // decides about the video.
    EXPECT_EQ(w.map().idSelectUnlock, 5);
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 8);
    ASSERT_TRUE(w.Click(ads_test::kCloseButton)); // closed early: no unlock

    ASSERT_TRUE(w.Click(w.MapButton(8)));
    EXPECT_EQ(w.map().idMap, 8) << "the random choice is always there";
    ASSERT_TRUE(w.Click(w.MapButton(0)));
    EXPECT_EQ(w.map().idMap, 0);
}

TEST(MapSelection, TheUnlockVideoStoresTheMapAndSelectsItAtOnce) {
    MapWorld w;
    ASSERT_TRUE(w.Click(w.MapButton(4)));
    // Opened by hand so that the grant has a popup to close. The callback takes no map id: it
    // unlocks map 4 because the tap above left that id in idSelectUnlock.
    w.map().popupUnlockMap->Open();
    w.map().CallBackVideoSuccess(); // the grant of the map-unlock video
    EXPECT_EQ(plat::PlayerPrefs::GetInt("Openmap_4", 0), 1);
    EXPECT_EQ(w.map().idMap, 4);
    EXPECT_FALSE(w.LockShown(4));
    EXPECT_EQ(w.map().lstMapOpen, (std::vector<int>{0, 4}));
    EXPECT_FALSE(w.map().popupUnlockMap->isOpened);
    EXPECT_EQ(w.FrameParent(), &w.map().lstTransMap[4]->gameObject());
}

// The background's number is one above the map id: map 3 shows "BG/bg4".
struct PlayCase {
    int map;
    const char* background;
};

TEST(MapSelection, PlayPutsTheMapBackgroundOnThePlayfieldAndStartsTheMatch) {
    const PlayCase cases[] = {{0, "BG/bg1"}, {1, "BG/bg2"}, {2, "BG/bg3"}, {3, "BG/bg4"},
                              {4, "BG/bg5"}, {5, "BG/bg6"}, {6, "BG/bg7"}, {7, "BG/bg8"}};
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.background);
        MapWorld w([&] { plat::PlayerPrefs::SetInt("Openmap_" + std::to_string(c.map), 1); });
        w.map().SelectMap(c.map);
        ASSERT_TRUE(w.Click("Canvas/FormSelectMap/btnPlay"));
        EXPECT_EQ(w.Background(), c.background);
        EXPECT_FALSE(w.hub().bg->activeSelf()) << "the menu background is hidden";
        EXPECT_TRUE(w.game.loadingCover->activeSelf());
        EXPECT_TRUE(w.world.log().Contains(c.background)) << "the path is logged";
        w.Advance(0.6);
        EXPECT_TRUE(w.IsOpen("FormGamePlay")) << "the intro opens the HUD";
        // 0.6 + 1.35 = 1.95 s after Play: the cover and the form must both still be there. The
        // next 0.1 s crosses the 2 s mark.
        w.Advance(1.35);
        EXPECT_TRUE(w.game.loadingCover->activeSelf());
        EXPECT_TRUE(w.map().isOpened);
        w.Advance(0.1);
        EXPECT_FALSE(w.game.loadingCover->activeSelf()) << "the cover hides 2 s after Play";
        EXPECT_FALSE(w.map().isOpened);
        // The close also drops the selection and the list of open maps, so neither can be read
        // once the match has started.
        EXPECT_EQ(w.map().idMap, 0);
        EXPECT_TRUE(w.map().lstMapOpen.empty());
    }
}

TEST(MapSelection, TheRandomChoiceTakesAnUnlockedMapAndKeepsItsIdUntilTheClose) {
    {
        MapWorld w;
        w.map().SelectMap(8);
        w.map().Play();
        EXPECT_EQ(w.Background(), "BG/bg1") << "only map 0 is unlocked";
    }
    MapWorld w([] {
        plat::PlayerPrefs::SetInt("Openmap_2", 1);
        plat::PlayerPrefs::SetInt("Openmap_6", 1);
    });
    w.map().SelectMap(8);
    // The scripted draw is an index into the open maps, not a map id: index 2 of {0, 2, 6} is map
    // 6, whose background is "BG/bg7". It has to be set before Play, which makes the draw.
    w.Script({2}); // the third of {0, 2, 6}
    w.map().Play();
    EXPECT_EQ(w.Background(), "BG/bg7");
    // The drawn map is not written back to idMap; the background is where the result shows.
    EXPECT_EQ(w.map().idMap, 8);
    w.Advance(2.1);
    EXPECT_EQ(w.map().idMap, 0);
}

TEST(MapSelection, PlayAtTutorialStepFourMovesTheTutorialOn) {
    for (int step : {3, 4, 5}) {
        SCOPED_TRACE(step);
        MapWorld w;
        FormTutorial& tutorial = w.Get<FormTutorial>();
        // Set in memory only, so the stored step stays 25 unless Play moves the tutorial on. That
        // is why steps 3 and 5 still expect 25 in the store, while step 4 expects 5 in both places
        // and a closed overlay.
        tutorial.idTut = step;
        tutorial.Open();
        w.map().Play();
        EXPECT_EQ(tutorial.idTut, step == 4 ? 5 : step);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", 0), step == 4 ? 5 : 25);
        EXPECT_EQ(tutorial.isOpened, step != 4);
    }
}

TEST(MapSelection, PlayWhileTheFormIsHiddenStillHidesTheCover) {
    MapWorld w;
    w.map().Close();
    // Long enough for the fade-out to end and switch the form's object off. Hiding the cover must
    // therefore not depend on that object being active.
    w.Advance(0.5);
    ASSERT_FALSE(w.map().gameObject().activeSelf());
    // Selected after the close, because closing resets idMap to 0.
    w.map().SelectMap(8); // as a try-a-gun start does
    w.map().Play();
    EXPECT_TRUE(w.game.loadingCover->activeSelf());
    w.Advance(2.05);
    EXPECT_FALSE(w.game.loadingCover->activeSelf());
}

TEST(MapSelection, BackLeadsToTheMenuAfterTheFadeOut) {
    MapWorld w;
    ASSERT_TRUE(w.Click("Canvas/FormSelectMap/btnBack"));
    EXPECT_FALSE(w.map().isOpened);
    // The form counts as closed at once, but the menu waits for the whole fade: checked 0.05 s
    // before its end and 0.05 s after.
    w.Advance(w.map().timeMoveOut - 0.05);
    EXPECT_FALSE(w.IsOpen("FormMenu"));
    w.Advance(0.1);
    EXPECT_TRUE(w.IsOpen("FormMenu"));
}

TEST(MapSelection, TheMapButtonsPulseOneAtATimeWhileTheFormIsOpen) {
    MapWorld w; // opened 0.35 s ago: the first pulse comes at 0.4 s
    plat::Transform& button3 = w.map().lstTransMap[3]->transform();
    w.Script({3});
    // 0.05 s to the first pulse, 0.5 s of growth to 1.05, and 0.02 s of margin. The scripted draw
    // picks button 3 and must be in place before the pulse starts.
    w.Advance(0.05 + 0.5 + 0.02);
    EXPECT_NEAR(button3.localScale.x, 1.05f, 0.01f);
    w.Advance(0.4);
    EXPECT_NEAR(button3.localScale.x, 1.0f, 1e-4);
    w.map().Close();
    // The pulse is a repeating call, so the close has to cancel it.
    EXPECT_FALSE(w.map().IsInvoking("PulseIcon"));
}

TEST(UnlockPopup, MapVariantUnlessTheCallerAsksForTheWeaponOne) {
    MapWorld w;
    PopupUnlockMap& popup = *w.map().popupUnlockMap.get();
    popup.Open();
    EXPECT_TRUE(popup.btnUnlockMap->gameObject().activeSelf());
    EXPECT_FALSE(popup.btnUnlockWeapon->gameObject().activeSelf());
    EXPECT_EQ(popup.txtTitle->text, "WATCH VIDEO \n TO UNLOCK THIS MAP");
    ASSERT_TRUE(w.Click("Canvas/PopupUnlockMap/panel/btnUnlockMap"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 8);
    ASSERT_TRUE(w.Click(ads_test::kCloseButton));
    popup.Close();

    // Has to be set before Open, which picks the button and the title from it. Close clears it
    // again, so the weapon variant lasts for one opening.
    popup.isUnlockWeapon = true;
    popup.Open();
    EXPECT_FALSE(popup.btnUnlockMap->gameObject().activeSelf());
    EXPECT_TRUE(popup.btnUnlockWeapon->gameObject().activeSelf());
    EXPECT_EQ(popup.txtTitle->text, "WATCH VIDEO \n TO UNLOCK THIS WEAPON");
    ASSERT_TRUE(w.Click("Canvas/PopupUnlockMap/panel/btnUnlockWeapon"));
    // The two variants ask for different videos: 8 for a map, 9 for a weapon.
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 9);
    ASSERT_TRUE(w.Click(ads_test::kCloseButton));
    ASSERT_TRUE(w.Click("Canvas/PopupUnlockMap/panel/btnClose"));
    EXPECT_FALSE(popup.isOpened);
    EXPECT_FALSE(popup.isUnlockWeapon);
    EXPECT_EQ(popup.txtTitle->text, "WATCH VIDEO \n TO UNLOCK THIS MAP");
    popup.Open();
    EXPECT_TRUE(popup.btnUnlockMap->gameObject().activeSelf()) << "the next opening is the map variant again";
}

TEST(MapSelection, AtTutorialStepTwoThePlayButtonOfTheMenuOpensMapSelection) {
    RoadWorld w([] { StoreTutorialStep(2); });
    w.StartUp();
    // The overlay has to go first so that the tap reaches the menu's button. At this step the
    // button skips gun selection and moves the tutorial from 2 to 3.
    w.Get<FormTutorial>().Close(); // the overlay opened at 4 s
    w.Advance(0.3);
    ASSERT_TRUE(w.Click("Canvas/FormMenu/btnPlay"));
    w.Advance(0.35);
    EXPECT_TRUE(w.IsOpen("FormSelectMap"));
    EXPECT_EQ(w.Get<FormTutorial>().idTut, 3);
}

} // namespace
