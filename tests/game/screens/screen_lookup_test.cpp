// The one seam for reaching another screen: the hub's reference first, then the scene's screen,
// else null.
#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/game_manager.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/popup_buy_costume.hpp"
#include "tests/support/world.hpp"

namespace {

// Screens are added by hand to an otherwise bare world, so the order of the Add calls decides
// which screen of a type the scene finds first.
class ScreenLookup : public ::testing::Test {
protected:
    template <class T> T& Add(const std::string& name) { return world.Create(name).AddComponent<T>(); }
    // The world is loaded only after the hub is in it, so screens added before this call are
    // loaded together with the hub.
    GameManager& AddHub() {
        GameManager& hub = Add<GameManager>("GameManager");
        world.Load();
        return hub;
    }
    testing_support::World world;
};

// FormPauseB is created second, so a search of the scene would give FormPauseA; getting B proves
// that the hub was asked first.
TEST_F(ScreenLookup, TheHubsReferenceWinsOverTheScenesFirstScreen) {
    Add<FormPause>("FormPauseA");
    FormPause& held = Add<FormPause>("FormPauseB");
    GameManager& hub = AddHub();
    hub.formPause = held.ref<FormPause>();
    EXPECT_EQ(Screens::Find<FormPause>(world.scene()), &held);
    EXPECT_EQ(Screens::Hub(world.scene()), &hub);
}

TEST_F(ScreenLookup, WithoutTheHubsReferenceTheScenesScreenAnswers) {
    FormPause& first = Add<FormPause>("FormPauseA");
    Add<FormPause>("FormPauseB");
    AddHub(); // holds no reference
    EXPECT_EQ(Screens::Find<FormPause>(world.scene()), &first);
}

// The hub's reference is never cleared here, it just outlives its target. The lookup must notice
// that and go on to FormPauseA, and answer null once that is destroyed too. A frame runs after
// each Destroy before the lookup is asked.
TEST_F(ScreenLookup, AHubReferenceToADestroyedScreenFallsBackToTheScene) {
    FormPause& spare = Add<FormPause>("FormPauseA");
    FormPause& held = Add<FormPause>("FormPauseB");
    GameManager& hub = AddHub();
    hub.formPause = held.ref<FormPause>();
    world.scene().Destroy(held.gameObject());
    world.Step();
    EXPECT_EQ(Screens::Find<FormPause>(world.scene()), &spare);
    world.scene().Destroy(spare.gameObject());
    world.Step();
    EXPECT_EQ(Screens::Find<FormPause>(world.scene()), nullptr);
}

TEST_F(ScreenLookup, ScreensTheHubDoesNotHoldComeFromTheScene) {
    AddHub();
    EXPECT_EQ(Screens::Find<PopupBuyCostume>(world.scene()), nullptr);
    // Added after the load and after a lookup that answered null, so the earlier miss must not be
    // remembered.
    PopupBuyCostume& popup = Add<PopupBuyCostume>("PopupBuyCostume");
    EXPECT_EQ(Screens::Find<PopupBuyCostume>(world.scene()), &popup);
}

TEST_F(ScreenLookup, AnEmptySceneAnswersNullAndTheFinishedDefaults) {
    world.Load();
    EXPECT_EQ(Screens::Hub(world.scene()), nullptr);
    EXPECT_EQ(Screens::Find<FormPause>(world.scene()), nullptr);
    EXPECT_EQ(TutorialSteps::Current(world.scene()), 25);
    EXPECT_EQ(Screens::MapIndex(world.scene()), 0);
}

// 7 and 3 differ from the defaults 25 and 0 of an empty scene, so a lookup that missed the screens
// would fail here.
TEST_F(ScreenLookup, TutorialStepAndMapIndexReadTheScreensFound) {
    FormTutorial& tutorial = Add<FormTutorial>("FormTutorial");
    FormSelectMap& map = Add<FormSelectMap>("FormSelectMap");
    AddHub();
    tutorial.idTut = 7;
    map.idMap = 3;
    EXPECT_EQ(TutorialSteps::Current(world.scene()), 7);
    EXPECT_EQ(Screens::MapIndex(world.scene()), 3);
}

} // namespace
