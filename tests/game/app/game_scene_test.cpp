// The composition root: the game scene and the partial scenes of the tests come from one screen
// table, each screen once, with its timing from the timings table.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_scene.hpp"
#include "app/screen_table.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"
#include "screens/form_base.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/popup_base.hpp"
#include "shop/form_shop.hpp"
#include "tests/support/world.hpp"

namespace {

// How many objects of each name lie directly under the canvas.
std::map<std::string, int> CanvasChildren(const plat::GameObject& canvas) {
    // A name not seen before starts at zero in the map, so the first child makes it 1 and a screen
    // built twice shows up as 2. Only direct children count; anything nested deeper under a screen
    // is left out.
    std::map<std::string, int> names;
    for (const plat::GameObject* child : canvas.children()) ++names[child->name()];
    return names;
}

TEST(GameScene, EveryScreenOfTheTableIsBuiltOnceUnderTheCanvasWithOneCamera) {
    testing_support::World world;
    const app::GameScene game = app::BuildGameScene(world.scene());
    const std::map<std::string, int> children = CanvasChildren(*game.canvas);
    for (const app::ScreenRow& row : app::ScreenTable()) {
        // The lookup goes from the table to the canvas, so a canvas child with no row in the table
        // does not fail this loop.
        const auto found = children.find(std::string(row.name));
        // This has to stop the test on a miss, because the next line reads through the iterator
        // and the end of the map has no count to read.
        ASSERT_NE(found, children.end()) << row.name;
        EXPECT_EQ(found->second, 1) << row.name;
    }
    EXPECT_EQ(world.scene().findAll<plat::Camera>().size(), 1u);
    EXPECT_EQ(world.scene().findAll<FormShop>().size(), 1u);
    EXPECT_EQ(world.scene().findAll<FormMenu>().size(), 1u);
    // The counts alone would not show a screen that was built but complained while being built, so
    // the log must hold no errors either.
    EXPECT_EQ(world.log().CountErrors(), 0u);
}

TEST(GameScene, TheMatchOnlySceneHoldsTheScreensItNamesAndNoOthers) {
    testing_support::World world;
    constexpr std::string_view kScreens[] = {"FormGamePlay", "FormPause"};
    // Just the two named screens go in. The HUD is one of them, which is what lets the builder
    // hand back a match with a controller.
    const app::GameScene game = app::BuildMatchOnlyScene(world.scene(), kScreens);
    ASSERT_NE(game.controller, nullptr);
    EXPECT_EQ(game.match.hud, world.scene().find<FormGamePlay>());
    // The count is taken over the shared base type, so it takes in forms of every kind: two names
    // in, two forms out. The two null checks below then name the screens most likely to slip in as
    // extras.
    EXPECT_EQ(world.scene().findAll<FormBase>().size(), 2u);
    EXPECT_EQ(world.scene().find<FormShop>(), nullptr) << "no shop placeholder of the match's own";
    EXPECT_EQ(world.scene().find<FormMenu>(), nullptr) << "no menu placeholder of the match's own";
    EXPECT_EQ(world.scene().findAll<plat::Camera>().size(), 1u);
}

TEST(GameScene, AMatchOnlySceneWithoutTheHudBuildsNoMatchAndSaysSo) {
    testing_support::World world;
    // Two faults in one list: a name the builder does not know and no FormGamePlay. Both must be
    // reported, so the unknown name may not end the build before the missing HUD is noticed.
    constexpr std::string_view kScreens[] = {"FormPause", "NoSuchScreen"};
    const app::GameScene game = app::BuildMatchOnlyScene(world.scene(), kScreens);
    EXPECT_EQ(game.controller, nullptr);
    EXPECT_TRUE(world.log().Contains("no screen \"NoSuchScreen\""));
    EXPECT_TRUE(world.log().Contains("no HUD"));
}

TEST(GameScene, EachFormTakesItsFadeOutTimeFromTheTimingsTable) {
    struct Case {
        std::string_view screen;
        float timeMoveOut;
    };
    // The rows mix both fade times, 0.2 and 0.3, so one default shared by all the forms could not
    // pass.
    const Case cases[] = {
        {"FormGamePlay", 0.2f}, {"FormPause", 0.2f}, {"FormMenu", 0.3f},
        {"FormTutorial", 0.2f}, {"PopupBuyCostume", 0.2f}, {"FormGameOver", 0.3f},
    };
    testing_support::World world;
    const app::GameScene game = app::BuildGameScene(world.scene());
    for (const Case& c : cases) {
        plat::GameObject* screen = game.canvas->ChildByName(std::string(c.screen));
        ASSERT_NE(screen, nullptr) << c.screen;
        // The component is fetched through FormBase for the popup row as well, so a popup's fade
        // time is read from the same field as a form's.
        ASSERT_NE(screen->GetComponent<FormBase>(), nullptr) << c.screen;
        EXPECT_FLOAT_EQ(screen->GetComponent<FormBase>()->timeMoveOut, c.timeMoveOut) << c.screen;
    }
}

} // namespace
