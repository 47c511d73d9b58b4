// What a player looks at has a picture: every form and popup of the game, and a match with the
// paint gun, drawn at 16:9 with the icon table in use, draw no sprite through the plain-panel
// look except the names the table keeps as panels on purpose. Skips when the icon cache lacks a
// set (scripts/deps.sh fetches them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "match/game_controller.hpp"
#include "shop/item_icons.hpp"
#include "platform/core/pool.hpp"
#include "platform/render/display.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/render/scene_renderer.hpp"
#include "screens/form_base.hpp"
#include "screens/icon_table.hpp"
#include "screens/popup_base.hpp"
#include "tests/game/screens/game_world.hpp"

namespace screens_test {
namespace {

class Pictures : public testing::Test {
protected:
    void SetUp() override {
        const auto table = IconTable::Load();
        ASSERT_TRUE(table);
        panels_.insert(table->panels.begin(), table->panels.end());
        const std::vector<std::string> missing = IconTable::Use();
        if (!missing.empty()) {
            std::string names;
            for (const std::string& m : missing) names += " " + m;
            GTEST_SKIP() << "the icon cache " << plat::DefaultIconCacheDir() << " lacks the sets" << names << " (run scripts/deps.sh)";
        }
    }
    void TearDown() override { plat::UseIconPictures({}); }

    // Draws the scene as it stands and keeps the names drawn as plain panels.
    void Draw(GameWorld& game, const std::string& what) {
        renderer_->Draw(game.scene());
        if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
            std::string ignored;
            display_->SavePng(std::string(dir) + "/pictures_" + what + ".png", ignored);
        }
    }

    std::vector<std::string> Unintended() const {
        std::vector<std::string> out;
        for (const std::string& name : renderer_->panelLooks())
            if (!panels_.contains(name)) out.push_back(name);
        return out;
    }

    static constexpr int kW = 1280, kH = 720;
    std::unique_ptr<plat::Display> display_ = plat::Display::Offscreen(kW, kH);
    std::unique_ptr<plat::SceneRenderer> renderer_ = std::make_unique<plat::SceneRenderer>(*display_, ItemIcons::Shapes);
    std::set<std::string> panels_;
};

TEST_F(Pictures, EveryScreenDrawsPicturesNotPlainPanels) {
    GameWorld game({{"TutorialStep", 25}, {"hasGiftDaily", 1}}, kW, kH);
    game.StartUp();
    Draw(game, "menu");
    std::vector<FormBase*> forms = game.scene().findAll<FormBase>();
    for (FormBase* form : forms) {
        for (FormBase* other : forms)
            if (other->isOpened) other->Close();
        game.Advance(1);
        form->Open();
        game.Advance(1);
        Draw(game, form->gameObject().name());
    }
    for (FormBase* other : forms)
        if (other->isOpened) other->Close();
    for (PopupBase* popup : game.scene().findAll<PopupBase>()) {
        popup->Open();
        game.Advance(0.5);
        Draw(game, popup->gameObject().name());
        popup->Close();
        game.Advance(0.5);
    }
    EXPECT_EQ(Unintended(), std::vector<std::string>{});
}

TEST_F(Pictures, AMatchWithThePaintGunDrawsPicturesNotPlainPanels) {
    GameWorld game({{"TutorialStep", 25}, {"hasGiftDaily", 1}}, kW, kH);
    game.StartUp();
    game.Get<ConfigManager>().SetIdGun(1);
    ASSERT_TRUE(game.Click("Canvas/FormMenu/btnPlay"));
    game.Advance(0.65);
    ASSERT_TRUE(game.Click("Canvas/FormSelectGun/btnPlay"));
    game.Advance(0.65);
    ASSERT_TRUE(game.Click("Canvas/FormSelectMap/btnPlay"));
    game.Advance(2.05);
    GameController& gc = game.Get<GameController>();
    ASSERT_EQ(gc.idGunInGame, 1);
    // A few splashes and miss marks, as a match leaves them.
    for (int i = 0; i < 4; ++i) game.scene().pool().Spawn(gc.objPaint, {-4.f + 2.5f * static_cast<float>(i), 0, 0}, gc.objParentPaint.get());
    for (int frame = 0; frame < 600; ++frame) {
        game.Step();
        if (frame % 60 == 0) Draw(game, "match" + std::to_string(frame / 60));
    }
    EXPECT_EQ(Unintended(), std::vector<std::string>{});
}

} // namespace
} // namespace screens_test
