// What a player looks at has a picture: every form and popup of the game, and a match with the
// paint gun, drawn at 16:9 with the icon table in use, draw no sprite through the plain-panel
// look except the names the table keeps as panels on purpose. Skips when the icon cache lacks a
// set (scripts/deps.sh fetches them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/config_manager.hpp"
#include "match/game_controller.hpp"
#include "shop/item_icons.hpp"
#include "platform/anim/figure_catalogue.hpp"
#include "platform/core/log.hpp"
#include "platform/core/pool.hpp"
#include "platform/core/resources.hpp"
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
    game.ShowEachFormAlone([&](FormBase& form) { Draw(game, form.gameObject().name()); });
    for (FormBase* other : game.scene().findAll<FormBase>())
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

// A figure's picture without an icon would be drawn as its rect's plain fill, which the panel
// list above does not see: every picture a figure names (the loot boxes' closed and open looks)
// has an icon in the table.
TEST_F(Pictures, EveryPictureOfAFigureHasAnIcon) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(plat::Resources::Root()) / "figures")) {
        if (entry.path().extension() != ".json") continue;
        const std::string figure = entry.path().stem().string();
        const auto text = plat::Resources::LoadText("figures/" + figure);
        if (!text || text->find("\"bones\"") == std::string::npos) continue; // a file of parts, not a figure
        const plat::SkeletonData* data = plat::FigureCatalogue::Get(figure);
        ASSERT_NE(data, nullptr) << figure;
        for (const auto& [name, shape] : data->attachments) {
            if (shape.sprite.empty()) continue;
            ++pictures;
            EXPECT_NE(plat::IconFor(shape.sprite), nullptr) << figure << ": " << name << " shows " << shape.sprite;
        }
    }
    EXPECT_GT(pictures, 0);
}

// The table itself: every picture names a set the table pins, and (with the cache) an icon the
// set has; a malformed entry is left out with an error line, the rest still count.
TEST(IconTableFile, EveryPictureNamesAPinnedSetAndAnIconItHas) {
    const auto table = IconTable::Load("");
    ASSERT_TRUE(table);
    std::set<std::string> sets;
    for (const IconTable::IconSet& set : table->sets) {
        EXPECT_FALSE(set.package.empty() || set.version.empty() || set.licence.empty()) << set.name;
        sets.insert(set.name);
    }
    const std::string cache = plat::DefaultIconCacheDir();
    for (const auto& [sprite, picture] : table->pictures.pictures) {
        EXPECT_TRUE(sets.contains(picture.set)) << sprite;
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::path(cache) / picture.set / "VERSION", ec)) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(cache) / picture.set / (picture.icon + ".svg"), ec))
                << sprite << " -> " << picture.set << ":" << picture.icon;
        }
    }
    EXPECT_NE(IconTable::CreditLines().find("Game Icons by GameIcons (CC BY 3.0)"), std::string::npos) << IconTable::CreditLines();
}

// Without the icon cache the game keeps its drawn looks after one warning naming what is missing.
TEST(IconTableFile, AMissingCacheIsOneWarningNamingItsSets) {
    plat::LogCapture log;
    const std::vector<std::string> missing = IconTable::Use("/nonexistent/icon/cache");
    plat::UseIconPictures({});
    EXPECT_EQ(missing, (std::vector<std::string>{"fluent-emoji-flat", "game-icons", "twemoji"}));
    int warnings = 0;
    for (const plat::LogEntry& e : log.Entries()) warnings += e.level == plat::LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_TRUE(log.Contains("/nonexistent/icon/cache: fluent-emoji-flat, game-icons, twemoji"));
}

TEST(IconTableFile, MalformedEntriesAreLeftOutAndTheRestKept) {
    const auto table = IconTable::Parse(R"({"sets": {"s": {"fullColour": true}}, "pictures": {
        "good": "s:a", "tinted": {"icon": "s:b", "tint": "#ff8000", "opacity": 0.5, "stretch": true},
        "noColon": "sa", "emptyIcon": "s:", "emptySet": ":a", "number": 7, "badTint": {"icon": "s:a", "tint": "orange"}, "signedTint": {"icon": "s:a", "tint": "#-00001"},
        "zeroOpacity": {"icon": "s:a", "opacity": 0}, "bigOpacity": {"icon": "s:a", "opacity": 2}},
        "panels": ["card", 3]})",
                                        "/cache");
    ASSERT_TRUE(table);
    std::set<std::string> kept;
    for (const auto& [sprite, picture] : table->pictures.pictures) kept.insert(sprite);
    EXPECT_EQ(kept, (std::set<std::string>{"good", "tinted"}));
    const plat::IconPicture& tinted = table->pictures.pictures.at("tinted");
    ASSERT_TRUE(tinted.tint);
    EXPECT_NEAR(tinted.tint->g, 128.f / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(tinted.opacity, 0.5f);
    EXPECT_TRUE(tinted.stretch);
    EXPECT_TRUE(table->pictures.fullColourSets.contains("s"));
    EXPECT_EQ(table->pictures.cacheDir, "/cache");
    EXPECT_EQ(table->panels, std::vector<std::string>{"card"});
    EXPECT_FALSE(IconTable::Parse("[1, 2]", ""));
    EXPECT_FALSE(IconTable::Parse("{not json", ""));
}

} // namespace
} // namespace screens_test
