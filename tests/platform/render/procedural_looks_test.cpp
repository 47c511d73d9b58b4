// Sprites without picture files still look like what their names say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/display.hpp"
#include "platform/render/procedural_looks.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::Glyph;
using plat::LookKind;

// Compared exactly with LookColor below, and the source of the colour limits in the last test.
constexpr plat::Color kGold{0.95f, 0.8f, 0.2f, 1};

// The sprite words of a made-up game, given up again after each test.
struct RegisteredNames {
    RegisteredNames() {
        plat::SetLookNames({.backgroundPrefixes = {"Maps/map"},
                            .glyphWords = {{"coin", Glyph::Circle}, {"Star", Glyph::Star}, {"heart", Glyph::Heart},
                                           {"lock", Glyph::Lock}, {"close", Glyph::Cross}, {"gem", Glyph::Diamond}},
                            .colourWords = {{"coin", kGold}}});
    }
    // The words are shared by the whole process, as the look functions take only a sprite name.
    // Without this reset they would carry over into later tests.
    ~RegisteredNames() { plat::SetLookNames({}); }
};

TEST(ProceduralLooks, NamesPickTheirKindByTheRegisteredWords) {
    RegisteredNames names;
    // Case is ignored, as maps/MAP8 shows. A background prefix needs a number after it, so
    // Maps/mapX is a Panel. In coins/frame the word coin stands only in the folder and doesn't
    // make an Icon.
    const struct {
        const char* name;
        LookKind kind;
    } cases[] = {
        {"", LookKind::Plain},          {"white", LookKind::Plain},          {"UI/Square", LookKind::Plain},
        {"Maps/map1", LookKind::Background}, {"maps/MAP8", LookKind::Background}, {"Maps/map12", LookKind::Background},
        {"Maps/mapX", LookKind::Panel}, {"bg1", LookKind::Panel},            {"menu_background", LookKind::Background},
        {"btnPlay", LookKind::Button},  {"UI/Button_Green", LookKind::Button},
        {"icon_shop", LookKind::Icon},  {"UI/coin", LookKind::Icon},         {"star_gold", LookKind::Icon},
        {"panel_frame", LookKind::Panel}, {"coins/frame", LookKind::Panel},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::ClassifySprite(c.name), c.kind) << c.name;

    EXPECT_EQ(plat::BackgroundNumber("Maps/map3"), 3);
    // The pictures are numbered 1 to 8, and 9 comes out as 1.
    EXPECT_EQ(plat::BackgroundNumber("Maps/map9"), 1);
    EXPECT_EQ(plat::GlyphOf("icon_star"), Glyph::Star);
    EXPECT_EQ(plat::GlyphOf("btn_close"), Glyph::Cross) << "the whole name picks the glyph";
    EXPECT_EQ(plat::GlyphOf("icon_shop"), std::nullopt);
    EXPECT_EQ(plat::LookColor("UI/coin"), kGold);
    EXPECT_EQ(plat::LookColor("btnCoin"), kGold) << "a colour word colours every kind";
    EXPECT_EQ(plat::LookColor("btnPlay"), plat::LookColor("btnPlay"));
    // Neither name holds a registered colour word, so the colour depends on the name itself: the
    // same for the same name, different for these two.
    EXPECT_NE(plat::LookColor("btnPlay"), plat::LookColor("btnShop"));
}

TEST(ProceduralLooks, WithoutRegisteredNamesOnlyTheNeutralWordsCount) {
    // Clears the words explicitly, so the test doesn't depend on what ran before it.
    plat::SetLookNames({});
    EXPECT_EQ(plat::ClassifySprite("Maps/map1"), LookKind::Panel);
    EXPECT_EQ(plat::ClassifySprite("UI/coin"), LookKind::Panel);
    EXPECT_EQ(plat::ClassifySprite("icon_coin"), LookKind::Icon);
    EXPECT_EQ(plat::GlyphOf("icon_coin"), std::nullopt);
    EXPECT_EQ(plat::ClassifySprite("level_background"), LookKind::Background);
    EXPECT_EQ(plat::ClassifySprite("btnPlay"), LookKind::Button);
}

// Draws each sprite name into its own cell of a 4 x 4 grid (320 x 180 reference units each).
class LookGallery : public ::testing::Test {
protected:
    LookGallery() {
        // Black behind everything, so a cell where nothing was drawn can be told by its pixel
        // values.
        world.Create("Main Camera").AddComponent<plat::Camera>().backgroundColor = {0, 0, 0, 1};
        canvas = &plat::ui::MakeCanvas(world.scene());
    }

    plat::Capture Draw(const std::vector<std::string>& sprites, plat::ShapeLookSource shapes = {}) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Interface positions count from the bottom, captured pixels from the top. Sprite 5
            // goes to x 320, y 360; with the margin of 10 and the height of 160 its top edge is at
            // 720 - 370 - 160 = 190 in the capture, which is what Cell computes.
            const float x = static_cast<float>(i % 4) * 320, y = 540 - static_cast<float>(i / 4) * 180;
            plat::ui::MakeImage(world.scene(), canvas, sprites[i], plat::ui::RectSpec::BottomLeft(x + 10, y + 10, 300, 160),
                                sprites[i], {1, 1, 1, 1});
        }
        world.Load();
        world.Step();
        // The size equals the 4 x 4 grid of 320 x 180 cells, so one reference unit is one pixel.
        // Cell and the fixed pixel positions in the tests rely on that.
        auto display = plat::Display::Offscreen(1280, 720);
        plat::SceneRenderer renderer(*display, std::move(shapes));
        renderer.Draw(world.scene());
        // Saves the picture for viewing when the variable is set. A failed save doesn't affect the
        // test, as the message is dropped.
        if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
            std::string ignored;
            display->SavePng(std::string(dir) + "/looks.png", ignored);
        }
        return display->Read();
    }

    // The cell's pixels as one string, to compare pictures.
    static std::string Cell(const plat::Capture& c, size_t i) {
        std::string out;
        const int x0 = static_cast<int>(i % 4) * 320 + 10, y0 = static_cast<int>(i / 4) * 180 + 10;
        // Takes every fourth pixel in both directions, 75 x 40 samples per cell. That is enough to
        // tell pictures apart, but a difference lying between the samples goes unseen. Alpha is
        // left out.
        for (int y = y0; y < y0 + 160; y += 4)
            for (int x = x0; x < x0 + 300; x += 4) {
                const plat::Rgba p = c.At(x, y);
                out.append({static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b)});
            }
        return out;
    }

    // Declared before the world, so the words are registered before any sprite exists and are
    // cleared only after the world is gone.
    RegisteredNames names;
    testing_support::World world;
    plat::GameObject* canvas = nullptr;
};

TEST_F(LookGallery, EightDistinctBackgroundsAndVisibleButtonsAndIcons) {
    const std::vector<std::string> sprites = {"Maps/map1", "Maps/map2", "Maps/map3", "Maps/map4", "Maps/map5", "Maps/map6",
                                              "Maps/map7", "Maps/map8", "btnPlay",  "btnShop",    "icon_coin", "icon_star",
                                              "heart",  "lock",   "btnClose", "panel_frame"};
    const plat::Capture frame = Draw(sprites);
    std::vector<std::string> cells;
    for (size_t i = 0; i < sprites.size(); ++i) cells.push_back(Cell(frame, i));
    // Compares each pair of the eight backgrounds once; the other eight sprites only take part in
    // the brightness check.
    for (size_t a = 0; a < 8; ++a)
        for (size_t b = a + 1; b < 8; ++b) EXPECT_NE(cells[a], cells[b]) << sprites[a] << " looks like " << sprites[b];
    // Every look covers the middle of its cell (nothing is left black).
    for (size_t i = 0; i < sprites.size(); ++i) {
        // The middle of the cell, counted from the top left: sprite 5 is probed at 480, 270.
        const plat::Rgba mid = frame.At(static_cast<int>(i % 4) * 320 + 160, static_cast<int>(i / 4) * 180 + 90);
        EXPECT_GT(mid.r + mid.g + mid.b, 60) << sprites[i];
    }
}

TEST_F(LookGallery, TheSameNameGivesTheSamePicture) {
    // The second set lands in other columns, and partly in the second row, so a look that depended
    // on its position would differ here.
    const plat::Capture frame = Draw({"Maps/map5", "btnPlay", "icon_gem", "Maps/map5", "btnPlay", "icon_gem"});
    EXPECT_EQ(Cell(frame, 0), Cell(frame, 3));
    EXPECT_EQ(Cell(frame, 1), Cell(frame, 4));
    EXPECT_EQ(Cell(frame, 2), Cell(frame, 5));
}

// A game's shape looks: fitted into the sprite, widened by a transparent frame, and left to the
// renderer's own looks for the names the source declines.
TEST_F(LookGallery, ShapeLooksFillTheirSpriteAndAFrameKeepsThemSmaller) {
    // Builds a square from its lower corner and side, with the corners listed in order around the
    // outline.
    const auto square = [](plat::Vec2 lo, float side, plat::Color c) {
        plat::SlotShape s;
        s.kind = plat::ShapeKind::Polygon;
        s.points = {lo, {lo.x + side, lo.y}, {lo.x + side, lo.y + side}, {lo.x, lo.y + side}};
        s.color = c;
        return s;
    };
    const plat::Color red{1, 0, 0, 1};
    // An empty list declines the name. The transparent square of side 30 around the red one of
    // side 10 widens the bounds, so the red part gets a third of the space.
    const auto source = [&](std::string_view name) -> std::vector<plat::SlotShape> {
        if (name == "icon_square") return {square({0, 0}, 10, red)};
        if (name == "icon_framed") return {square({0, 0}, 10, red), square({-10, -10}, 30, {0, 0, 0, 0})};
        return {};
    };
    const plat::Capture frame = Draw({"icon_square", "icon_framed", "icon_coin"}, source);
    // Cell centres at (160 + 320 i, 90); the square fits the cell's 160 pixels of height.
    EXPECT_EQ(frame.At(160, 90), (plat::Rgba{255, 0, 0, 255}));
    // Well inside the plain square, which reaches almost 80 pixels from the centre.
    EXPECT_EQ(frame.At(160 - 50, 90 + 50), (plat::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(160 - 80, 90), (plat::Rgba{0, 0, 0, 255})) << "outside the square";
    EXPECT_EQ(frame.At(480, 90), (plat::Rgba{255, 0, 0, 255})) << "the framed square in the frame's middle";
    // A third of 160 is about 53, so the red ends roughly 27 pixels from the centre; 40 pixels
    // away lies inside the transparent frame, where the black background shows.
    EXPECT_EQ(frame.At(480 - 40, 90), (plat::Rgba{0, 0, 0, 255})) << "the frame itself is not drawn";
    const plat::Rgba coin = frame.At(800, 90);
    // The registered gold is about 242 red and 204 green in bytes; the limits leave room for
    // shading.
    EXPECT_GT(coin.r, 200) << "a declined name keeps its own look";
    EXPECT_GT(coin.g, 150);
}

} // namespace
