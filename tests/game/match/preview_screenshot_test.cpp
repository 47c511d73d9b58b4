// What a player sees of the preview: two outfits give two different pictures, and each differs
// from the undressed figure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "match/character_item.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/strict_figures.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::ui::RectSpec;

// Draws one preview into an offscreen display, reads the pixels back and counts how many differ
// between shots. The constructor sets the screen size before it builds the canvas and figure, then
// loads and steps the world. Background, camera and position stay the same for all shots, so a
// difference can come only from the figure. The shots share one preview and therefore depend on
// order: the bare one has to be taken before any dressing.
class PreviewScreenshot : public ::testing::Test {
protected:
    static constexpr int kW = 640, kH = 360;

    testing_support::StrictFigures strict;
    testing_support::World world;
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(kW, kH);
    CharacterItem* preview = nullptr;

    PreviewScreenshot() {
        plat::Screen::SetSize(kW, kH);
        auto& cam = world.Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<plat::Camera>().backgroundColor = {0.75f, 0.85f, 0.95f, 1};
        auto* canvas = &plat::ui::MakeCanvas(world.scene());
        // The figure's feet at the canvas's horizontal centre, near the bottom, twice its size.
        auto& holder = plat::ui::MakeRect(world.scene(), canvas, "charItem", RectSpec::BottomLeft(640, 120, 10, 10));
        holder.transform().localScale = {2, 2, 1};
        holder.AddComponent<plat::SkeletonGraphic>(CharacterItem::kFigureName);
        preview = &holder.AddComponent<CharacterItem>();
        world.Load();
        world.Step();
    }

    // Lets pending dressing land, then draws the scene and returns the pixels.
    plat::Capture Shot(const std::string& name) {
        world.Step(2); // the gun dressing lands a frame later
        plat::SceneRenderer renderer(*display);
        renderer.Draw(world.scene());
        // Pictures are written only when the variable is set. The error text is dropped, so a
        // failed save does not change the test's result.
        if (const char* dir = std::getenv("RENDER_TEST_PNG_DIR")) {
            std::string ignored;
            display->SavePng(std::string(dir) + "/preview_" + name + ".png", ignored);
        }
        return display->Read();
    }

    // Compares by position and runs to the length of the first capture, so the second must be at
    // least as long. A full frame has 640 * 360 = 230400 pixels.
    static int Differing(const plat::Capture& a, const plat::Capture& b) {
        int n = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] == b.pixels[i] ? 0 : 1;
        return n;
    }
};

TEST_F(PreviewScreenshot, TwoOutfitsGiveTwoPicturesAndNeitherIsTheBareFigure) {
    const plat::Capture bare = Shot("bare");

    preview->ChangeShirt(5);
    preview->ChangeTrous(3);
    preview->ChangeShoes(4);
    preview->ChangeHair(7);
    preview->ChangeHat(1);
    preview->ChangeGun(0, 0);
    const plat::Capture first = Shot("outfit1");

    // This outfit goes on over the first one. Hat, face and accessory are set by hand because a
    // full costume leaves those three as they are.
    preview->ChangeHat(0);
    preview->ChangeFace(2);
    preview->ChangeAcc(3);
    preview->ChangeFullCostume(6);
    const plat::Capture second = Shot("outfit2");

    // Stops the test on a size mismatch, since Differing would otherwise index one capture with
    // the other's length.
    ASSERT_EQ(bare.pixels.size(), first.pixels.size());
    // A few hundred pixels at least: whole garments, not a stray edge.
    EXPECT_GT(Differing(bare, first), 500);
    EXPECT_GT(Differing(bare, second), 500);
    EXPECT_GT(Differing(first, second), 500);
}

} // namespace
