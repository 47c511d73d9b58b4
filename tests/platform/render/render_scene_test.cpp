// Headless frames of small scenes, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>

#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/render/display.hpp"
#include "platform/render/procedural_looks.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/line_renderer.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/runtime_sprites.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::Color;
using plat::Rgba;
using plat::ui::RectSpec;

// One bone standing up 100 units from the feet, with a red ball at its top.
constexpr const char* kPin = R"({
  "bones": [{"name": "root", "stick": false},
            {"name": "body", "parent": "root", "rotation": 90, "length": 100}],
  "slots": [{"name": "ball", "bone": "body", "attachment": "ball"}],
  "attachments": {"ball": {"kind": "circle", "offset": [100, 0], "radius": 20, "color": "#ff0000"}},
  "skins": {"default": {"ball": ["ball"]}}
})";

Rgba ToRgba(Color c) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

bool Close(Rgba got, Rgba want, int tolerance) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    return !off(got.r, want.r) && !off(got.g, want.g) && !off(got.b, want.b);
}

::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 6) {
    if (!Close(got, want, tolerance))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
                                             << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// A 640 x 360 screen: the 1280 x 720 reference canvas at half scale, a camera 10 units high
// (36 pixels per world unit). Pixel rows count from the top.
class RenderScene : public ::testing::Test {
protected:
    static constexpr int kW = 640, kH = 360;
    const Color kSky{0.2f, 0.3f, 0.4f, 1};

    RenderScene() {
        plat::Screen::SetSize(kW, kH);
        plat::FigureCatalogue::Register("test_pin", kPin);
        auto& cam = world.Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<plat::Camera>().backgroundColor = kSky;
        canvas = &plat::ui::MakeCanvas(world.scene());
    }

    plat::Capture Frame() {
        world.Load();
        world.Step();
        plat::SceneRenderer renderer(*display);
        renderer.Draw(world.scene());
        stats = renderer.lastStats();
        if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
            std::string ignored;
            display->SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", ignored);
        }
        return display->Read();
    }

    testing_support::World world;
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(kW, kH);
    plat::GameObject* canvas = nullptr;
    plat::RenderStats stats;
};

TEST_F(RenderScene, ButtonWithLabelImageAndStickFigure) {
    // A plain red image in the bottom-left quarter of the reference canvas: (0..640, 0..360) -> pixels x 0..320, y 180..360.
    plat::ui::MakeImage(world.scene(), canvas, "red", RectSpec::BottomLeft(0, 0, 640, 360), "", {1, 0, 0, 1});
    // A button with a white label at the canvas centre, 400 x 160 reference units -> 200 x 80 pixels.
    auto& button = plat::ui::MakeButton(world.scene(), canvas, "btnPlay", RectSpec::Centered(0, 0, 400, 160), "PLAY", "btnPlay");
    auto* label = button.gameObject().ChildByName("Text")->GetComponent<plat::Text>();
    label->color = {1, 1, 1, 1};
    label->fontSize = 60;
    // A figure in the world standing at (5, -2): its feet 72 pixels below the centre, 180 to the right.
    auto& figure = world.Create("pin");
    figure.transform().localPosition = {5, -2, 0};
    figure.AddComponent<plat::SkeletonAnimation>("test_pin");

    const plat::Capture frame = Frame();
    ASSERT_EQ(frame.width, kW);
    ASSERT_EQ(frame.height, kH);

    EXPECT_TRUE(Near(frame.At(5, 5), ToRgba(kSky))) << "the camera's background";
    EXPECT_TRUE(Near(frame.At(100, 300), {255, 0, 0, 255})) << "the image";
    EXPECT_TRUE(Near(frame.At(330, 100), ToRgba(kSky))) << "outside everything";

    // The button: its rounded panel in the colour of its sprite name at mid height near its left edge.
    EXPECT_TRUE(Near(frame.At(232, 180), ToRgba(plat::LookColor("btnPlay")), 12));
    // The label: white glyph pixels in the button's middle, and none outside it.
    int white = 0, whiteOutside = 0;
    for (int y = 140; y < 220; ++y)
        for (int x = 220; x < 420; ++x) {
            const bool inLabel = x > 250 && x < 390 && y > 150 && y < 210;
            if (Close(frame.At(x, y), {255, 255, 255, 255}, 10)) ++(inLabel ? white : whiteOutside);
        }
    EXPECT_GT(white, 150);
    EXPECT_EQ(whiteOutside, 0);

    // The figure: the stick is dark half-way up (pixel x 500, feet at y 252, body 36 pixels long),
    // the red ball sits on its top, and nothing is drawn beside it.
    EXPECT_LT(frame.At(500, 234).r, 60);
    EXPECT_LT(frame.At(500, 234).b, 60);
    EXPECT_TRUE(Near(frame.At(500, 216), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(520, 234), ToRgba(kSky)));

    EXPECT_EQ(stats.figures, 1);
    EXPECT_EQ(stats.texts, 1);
    EXPECT_EQ(stats.images, 2);
}

TEST_F(RenderScene, WorldLinesThroughTheCameraAtTheirWidth) {
    auto& line = world.Create("Line").AddComponent<plat::LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {-1, 0, 0});
    line.SetPosition(1, {1, 0, 0});
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = {0, 0, 0, 1};
    const plat::Capture frame = Frame();
    // World x -1..1 and y -0.25..0.25 -> pixels x 284..356, rows 171..189.
    EXPECT_TRUE(Near(frame.At(320, 180), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(290, 174), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(320, 165), ToRgba(kSky))) << "no wider than its width";
    EXPECT_TRUE(Near(frame.At(370, 180), ToRgba(kSky))) << "no longer than its points";
}

TEST_F(RenderScene, WorldSpritesThroughTheCameraBySortingOrder) {
    plat::Sprites::Register({"test/white", 200, 100, 100}); // 2 x 1 world units: 72 x 36 pixels
    auto sprite = [&](const char* name, plat::Vec3 at, Color color, int order) -> plat::SpriteRenderer& {
        auto& o = world.Create(name);
        o.transform().localPosition = at;
        auto& s = o.AddComponent<plat::SpriteRenderer>();
        s.sprite = "test/white";
        s.color = color;
        s.sortingOrder = order;
        return s;
    };
    // Made first but ordered on top; the camera follows its object, here moved 1 unit right.
    sprite("front", {-2, 2, 0}, {1, 0, 0, 1}, 2);
    sprite("back", {-1.5f, 2, 0}, {0, 0, 1, 1}, 1);
    world.scene().roots()[0]->transform().localPosition = {1, 0, -10};
    // Scaled up twice and turned a quarter: 2 units high, 4 wide -> 72 x 144 pixels, standing.
    auto& turned = sprite("turned", {4, -1, 0}, {0, 1, 0, 1}, 0);
    turned.transform().localScale = {2, 2, 1};
    turned.transform().localRotation = 90;

    const plat::Capture frame = Frame();
    // With the camera at x = 1, "front" spans world x -3..-1, y 1.5..2.5 -> pixels x 176..248,
    // rows 90..126; "back" x 194..266.
    EXPECT_TRUE(Near(frame.At(230, 108), {255, 0, 0, 255})) << "the higher order on top";
    EXPECT_TRUE(Near(frame.At(258, 108), {0, 0, 255, 255})) << "the lower order where it shows";
    EXPECT_TRUE(Near(frame.At(170, 108), ToRgba(kSky)));
    // "turned": world x 3..5, y -3..1 -> pixels x 392..464, rows 144..288.
    EXPECT_TRUE(Near(frame.At(428, 150), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame.At(428, 280), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame.At(480, 216), ToRgba(kSky)));
    EXPECT_EQ(stats.sprites, 3);
}

TEST_F(RenderScene, FillsAlphaAndSortingOrder) {
    // Horizontal fill: the left 30% of a white bar (reference 0..1000 -> pixels 0..500, rows 0..50).
    auto& bar = plat::ui::MakeImage(world.scene(), canvas, "bar", RectSpec::BottomLeft(0, 620, 1000, 100), "", {1, 1, 1, 1});
    bar.type = plat::Image::Type::Filled;
    bar.fillAmount = 0.3f;
    // Half alpha through a canvas group: a white square over the sky blends half-way.
    auto& faded = plat::ui::MakeRect(world.scene(), canvas, "faded", RectSpec::BottomLeft(0, 0, 200, 200));
    faded.AddComponent<plat::CanvasGroup>().alpha = 0.5f;
    plat::ui::MakeImage(world.scene(), &faded, "square", RectSpec::Stretch(), "", {1, 1, 1, 1});
    // A canvas created first but sorted on top covers a later one.
    auto& top = plat::ui::MakeCanvas(world.scene(), "Top", 5);
    plat::ui::MakeImage(world.scene(), &top, "green", RectSpec::BottomLeft(1000, 0, 280, 200), "", {0, 1, 0, 1});
    auto& low = plat::ui::MakeCanvas(world.scene(), "Low", 1);
    plat::ui::MakeImage(world.scene(), &low, "blue", RectSpec::BottomLeft(1000, 0, 280, 200), "", {0, 0, 1, 1});

    const plat::Capture frame = Frame();
    EXPECT_TRUE(Near(frame.At(100, 20), {255, 255, 255, 255})) << "inside the fill";
    EXPECT_TRUE(Near(frame.At(200, 20), ToRgba(kSky))) << "past the fill";
    const Rgba half = ToRgba({(1 + kSky.r) / 2, (1 + kSky.g) / 2, (1 + kSky.b) / 2, 1});
    EXPECT_TRUE(Near(frame.At(50, 330), half));
    EXPECT_TRUE(Near(frame.At(600, 330), {0, 255, 0, 255}));
}

TEST_F(RenderScene, RadialFillAndMask) {
    // A quarter of a radial fill from the bottom, clockwise: the bottom-left quarter of its square
    // (reference 400..600 x 0..200 -> pixels x 200..300, rows 260..360).
    auto& pie = plat::ui::MakeImage(world.scene(), canvas, "pie", RectSpec::BottomLeft(400, 0, 200, 200), "", {1, 1, 0, 1});
    pie.type = plat::Image::Type::Filled;
    pie.fillMethod = plat::Image::FillMethod::Radial360;
    pie.fillAmount = 0.25f;
    // A 200 x 200 viewport with a mask shows only its part of a 600 x 600 child
    // (reference 800..1000 x 300..500 -> pixels x 400..500, rows 110..210).
    auto& viewport = plat::ui::MakeRect(world.scene(), canvas, "viewport", RectSpec::BottomLeft(800, 300, 200, 200));
    viewport.AddComponent<plat::RectMask2D>();
    plat::ui::MakeImage(world.scene(), &viewport, "content", RectSpec::Centered(0, 0, 600, 600), "", {1, 0, 1, 1});

    const plat::Capture frame = Frame();
    EXPECT_TRUE(Near(frame.At(220, 340), {255, 255, 0, 255})) << "bottom-left quarter";
    EXPECT_TRUE(Near(frame.At(280, 340), ToRgba(kSky))) << "bottom-right quarter";
    EXPECT_TRUE(Near(frame.At(220, 280), ToRgba(kSky))) << "top-left quarter";
    EXPECT_TRUE(Near(frame.At(450, 160), {255, 0, 255, 255})) << "inside the viewport";
    EXPECT_TRUE(Near(frame.At(380, 160), ToRgba(kSky))) << "the child beyond the viewport";
    EXPECT_TRUE(Near(frame.At(450, 90), ToRgba(kSky))) << "the child above the viewport";
}

TEST_F(RenderScene, RichTextColourAndHiddenBranches) {
    auto& text = plat::ui::MakeText(world.scene(), canvas, "label", RectSpec::Centered(0, 0, 1200, 200),
                                    "<color=#00ff00><b>GO</b></color><i>!</i>", 120);
    text.color = {0, 0, 0, 1};
    auto& hidden = plat::ui::MakeImage(world.scene(), canvas, "hidden", RectSpec::BottomLeft(0, 0, 200, 200), "", {1, 0, 0, 1});
    hidden.gameObject().SetActive(false);

    const plat::Capture frame = Frame();
    int green = 0, black = 0;
    for (int y = 130; y < 230; ++y)
        for (int x = 0; x < kW; ++x) {
            if (Close(frame.At(x, y), {0, 255, 0, 255}, 10)) ++green;
            if (Close(frame.At(x, y), {0, 0, 0, 255}, 10)) ++black;
        }
    EXPECT_GT(green, 400) << "the tagged run in its colour";
    EXPECT_GT(black, 20) << "the untagged '!' in the text's colour";
    EXPECT_TRUE(Near(frame.At(50, 330), ToRgba(kSky))) << "an inactive image is not drawn";
}

TEST_F(RenderScene, UiFigureFollowsItsElement) {
    auto& holder = plat::ui::MakeRect(world.scene(), canvas, "portrait", RectSpec::BottomLeft(100, 100, 10, 10));
    holder.AddComponent<plat::SkeletonGraphic>("test_pin");
    // The figure's feet sit at the element's pivot, its bottom-left corner (100, 100) -> pixel
    // (50, 310); its ball 100 canvas units up -> 50 pixels higher.
    const plat::Capture frame = Frame();
    EXPECT_TRUE(Near(frame.At(50, 260), {255, 0, 0, 255}));
    EXPECT_LT(frame.At(50, 285).g, 60);
    EXPECT_TRUE(Near(frame.At(60, 285), ToRgba(kSky)));
    EXPECT_EQ(stats.figures, 1);
}

// A rect of a figure can show a part of a picture: a box whose lower half stands at its feet and
// whose lid, the picture's upper half, has been lifted off to the right.
TEST_F(RenderScene, FigureRectsShowTheirPartOfAPicture) {
    plat::FigureCatalogue::Register("test_picture_box", R"({
      "bones": [{"name": "root", "stick": false}],
      "slots": [{"name": "body", "bone": "root", "attachment": "lower"}, {"name": "lid", "bone": "root", "attachment": "upper"}],
      "attachments": {
        "lower": {"kind": "rect", "size": [100, 50], "offset": [0, 25], "color": "#ffffff", "sprite": "two_bands", "uv": [0, 0.5, 1, 1]},
        "upper": {"kind": "rect", "size": [100, 50], "offset": [200, 25], "color": "#ffffff", "sprite": "two_bands", "uv": [0, 0, 1, 0.5]}},
      "skins": {"default": {"body": ["lower"], "lid": ["upper"]}}
    })");
    // Red over blue, two rows each.
    plat::RuntimeSprites::Set("two_bands", {1, 4, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}});
    auto& holder = plat::ui::MakeRect(world.scene(), canvas, "box", RectSpec::BottomLeft(100, 100, 10, 10));
    holder.AddComponent<plat::SkeletonGraphic>("test_picture_box");
    // Feet at pixel (50, 310), half a pixel per unit: the body spans x 25..75 and y 285..310, the
    // lid the same rows at x 125..175.
    const plat::Capture frame = Frame();
    EXPECT_TRUE(Near(frame.At(50, 297), {0, 0, 255, 255})) << "the body shows the lower half";
    EXPECT_TRUE(Near(frame.At(150, 297), {255, 0, 0, 255})) << "the lid shows the upper half";
    EXPECT_TRUE(Near(frame.At(50, 275), ToRgba(kSky))) << "nothing above the body";
    EXPECT_TRUE(Near(frame.At(100, 297), ToRgba(kSky))) << "nothing between them";
}

// A figure that ran to the right leaves a faded trail behind it only while its afterimage is on.
TEST_F(RenderScene, AfterimageTrailFollowsTheFigure) {
    for (const bool trail : {false, true}) {
        auto& runner = world.Create(trail ? "with trail" : "without trail");
        runner.transform().localPosition = {-6, trail ? 1.f : -3.f, 0};
        runner.AddComponent<plat::SkeletonAnimation>("test_pin").afterimage = trail;
    }
    world.Load();
    for (int i = 0; i < 15; ++i) {
        world.Step();
        for (auto* figure : world.scene().findAll<plat::SkeletonAnimation>()) figure->transform().localPosition.x += 0.1f;
    }
    const plat::Capture frame = Frame();
    // The figures now stand at x = -4.5 (pixel 158), their balls 1 unit above their feet: rows
    // 108 (feet at y = 1) and 252 (feet at y = -3). Left of the balls lies where they were.
    const int rows[] = {108, 252};
    int faded[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        for (int x = 60; x < 148; ++x) {
            const Rgba p = frame.At(x, rows[k]);
            if (p.r > ToRgba(kSky).r + 20 && p.r < 235) ++faded[k];
        }
    EXPECT_GT(faded[0], 10) << "the figure with its afterimage on";
    EXPECT_EQ(faded[1], 0) << "the figure without";
}

TEST(Capture, PngRoundTripKeepsSizeAndSignature) {
    plat::Capture c;
    c.width = 3;
    c.height = 2;
    c.pixels.assign(6, Rgba{10, 20, 30, 255});
    const auto path = std::filesystem::temp_directory_path() / ("render_capture_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(plat::WritePng(c, path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(head.substr(12, 4), "IHDR");
    EXPECT_EQ(static_cast<unsigned char>(head[19]), 3);
    EXPECT_EQ(static_cast<unsigned char>(head[23]), 2);
    std::filesystem::remove(path);

    EXPECT_FALSE(plat::WritePng(plat::Capture{}, path.string(), error));
}

TEST_F(RenderScene, ASpriteMadeAtRunTimeIsDrawnFromItsPixelsAndRedrawnWhenReplaced) {
    // Two pixels, red then blue, stretched over the bottom-left quarter (pixels x 0..320, y 180..360).
    plat::RuntimeSprites::Set("downloaded_icon", {2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
    plat::ui::MakeImage(world.scene(), canvas, "icon", RectSpec::BottomLeft(0, 0, 640, 360), "downloaded_icon", {1, 1, 1, 1});
    plat::SceneRenderer renderer(*display);
    world.Load();
    world.Step();
    renderer.Draw(world.scene());
    plat::Capture frame = display->Read();
    EXPECT_TRUE(Near(frame.At(60, 270), {255, 0, 0, 255})) << "the left pixel";
    EXPECT_TRUE(Near(frame.At(260, 270), {0, 0, 255, 255})) << "the right pixel";
    EXPECT_TRUE(Near(frame.At(400, 100), ToRgba(kSky)));

    plat::RuntimeSprites::Set("downloaded_icon", {1, 1, {0, 255, 0, 255}});
    world.Step();
    renderer.Draw(world.scene());
    frame = display->Read();
    EXPECT_TRUE(Near(frame.At(60, 270), {0, 255, 0, 255})) << "the new pixels, not the old texture";
    EXPECT_TRUE(Near(frame.At(260, 270), {0, 255, 0, 255}));
}

// A UI image turns with its element about the pivot, and its children with it: a wide bar turned a
// quarter counter-clockwise stands upright, its child at the right end now at the top.
TEST_F(RenderScene, TurnedImagesTurnAboutTheirPivotWithTheirChildren) {
    // Reference 400 x 40 at the centre -> pixels 200 x 20 about (320, 180).
    auto& bar = plat::ui::MakeImage(world.scene(), canvas, "bar", RectSpec::Centered(0, 0, 400, 40), "", {1, 1, 1, 1});
    plat::ui::MakeImage(world.scene(), &bar.gameObject(), "tip", RectSpec::Centered(180, 0, 40, 40), "", {1, 0, 0, 1});
    bar.transform().localRotation = 90;
    const plat::Capture frame = Frame();
    EXPECT_TRUE(Near(frame.At(320, 180 + 60), {255, 255, 255, 255})) << "the bar's lower half";
    EXPECT_TRUE(Near(frame.At(320, 180 - 90), {255, 0, 0, 255})) << "the child, turned to the top";
    EXPECT_TRUE(Near(frame.At(320 + 60, 180), ToRgba(kSky))) << "where the bar lay before the turn";
    EXPECT_TRUE(Near(frame.At(320 + 90, 180), ToRgba(kSky))) << "where the child lay before the turn";
}

} // namespace
