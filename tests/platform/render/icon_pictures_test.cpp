// Pictures from an icon cache: drawn from the icon's SVG at the drawn size, in the icon's own
// colours (full-colour sets) or tinted (single-colour sets), see-through, stretched or kept in
// proportion; a name whose icon cannot be read keeps its procedural look.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/render/display.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_builders.hpp"
#include "tests/support/world.hpp"

namespace {

using plat::Rgba;
using plat::ui::RectSpec;

// Compares red, green and blue each on its own and leaves alpha out. The tolerance absorbs
// rounding in drawing and blending.
bool Near(Rgba got, Rgba want, int tolerance = 8) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance;
}

// Text for failure messages, without alpha because Near ignores it.
std::string Show(Rgba c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

// A 640 x 360 screen (half the reference canvas) over black; a cache in a temporary folder with a
// full-colour set "full" and a single-colour set "mono", as the fetch script lays them out.
class IconPicturesDrawn : public ::testing::Test {
protected:
    static constexpr int kW = 640, kH = 360;
    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path cache = std::filesystem::temp_directory_path() / ("icons-test-" + std::to_string(::getpid()));

    // The members declared further down, world among them, are already built when this body runs.
    IconPicturesDrawn() {
        plat::Screen::SetSize(kW, kH);
        auto& cam = world.Create("Main Camera");
        cam.tag = "MainCamera";
        // A black background makes blending easy to predict: a colour at half opacity ends at half
        // its value.
        cam.AddComponent<plat::Camera>().backgroundColor = {0, 0, 0, 1};
        canvas = &plat::ui::MakeCanvas(world.scene());
        // The full-colour icons carry their own fill, while the single-colour one uses
        // currentColor and so has no colour of its own. The wide icon is 20 x 10 to make
        // proportions visible.
        Write("full", "red", 10, 10, R"(<rect width="10" height="10" fill="#ff0000"/>)");
        Write("full", "wide", 20, 10, R"(<rect width="20" height="10" fill="#ff0000"/>)");
        Write("mono", "disc", 10, 10, R"(<rect width="10" height="10" fill="currentColor"/>)");
        Write("full", "VERSION", 0, 0, "");
        Write("mono", "VERSION", 0, 0, "");
    }
    // The picture table is set through a free function and not through this fixture's objects, so
    // it is emptied here to keep it from reaching the next test. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    ~IconPicturesDrawn() override {
        plat::UseIconPictures({});
        std::error_code ec;
        std::filesystem::remove_all(cache, ec);
    }

    // Writes one file of a set, creating the folder when needed. VERSION is a special name: it
    // gets no extension, and its size and body are ignored. For an icon the viewBox equals the
    // size, so body coordinates are the icon's own units.
    void Write(const std::string& set, const std::string& icon, int w, int h, const std::string& body) {
        std::filesystem::create_directories(cache / set);
        std::ofstream out(cache / set / (icon == "VERSION" ? icon : icon + ".svg"));
        if (icon == "VERSION") out << "test@1\n";
        else
            out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " " << h
                << "\">" << body << "</svg>\n";
    }

    // The sprite name doubles as the object's name. With x in reference units and half scale, x =
    // 200 begins at pixel 100, so that picture's middle column is 150.
    plat::Image& Picture(const std::string& sprite, float x, plat::Color colour = {1, 1, 1, 1}) {
        // Reference 200 x 200 at the bottom -> pixels 100 x 100, rows 260..360.
        return plat::ui::MakeImage(world.scene(), canvas, sprite, RectSpec::BottomLeft(x, 0, 200, 200), sprite, colour);
    }

    // Call it after the table and the pictures are set up. The order matters: the world is loaded
    // and stepped before it is drawn, and the pixels are read only after drawing.
    plat::Capture Frame() {
        world.Load();
        world.Step();
        renderer->Draw(world.scene());
        return display->Read();
    }

    testing_support::World world;
    plat::GameObject* canvas = nullptr;
    // Declared before renderer, which is built on it and, in reverse order, destroyed before it.
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(kW, kH);
    std::unique_ptr<plat::SceneRenderer> renderer = std::make_unique<plat::SceneRenderer>(*display);
};

TEST_F(IconPicturesDrawn, ColoursTintOpacityAndProportionsFollowTheTable) {
    plat::IconPictures table;
    table.cacheDir = cache.string();
    // Only this set is listed, so icons from "mono" are treated as single-colour and take a tint.
    table.fullColourSets = {"full"};
    table.pictures = {
        {"pic_red", {"full", "red", {}}},
        {"pic_mono", {"mono", "disc", {}}},
        {"pic_half", {"mono", "disc", plat::Color{1, 0, 0, 1}, 0.5f}},
        {"pic_wide", {"full", "wide", {}}},
        {"pic_stretched", {"full", "wide", {}, 1, true}},
    };
    // Put in use before any picture is made or drawn.
    plat::UseIconPictures(table);
    Picture("pic_red", 0, {0, 0, 1, 1});   // full colour: the image's blue does not tint it
    Picture("pic_mono", 200, {0, 1, 0, 1}); // single colour: white, tinted green by the image
    Picture("pic_half", 400);               // its own red tint, half see-through over black
    Picture("pic_wide", 600);               // twice as wide as high: a band across the middle
    Picture("pic_stretched", 800);          // the same picture filling its square
    const plat::Capture frame = Frame();
    // Each picture is 100 pixels wide, so 50, 150 and so on are middle columns and row 310 is the
    // middle row. The wide icon keeps 2 to 1 and covers rows 285 to 335: row 310 is red and row
    // 270 stays black, while the stretched one is red there too. Half of 255 over black gives
    // about 128.
    const struct {
        const char* what;
        int x, y;
        Rgba want;
    } cases[] = {
        {"full colour keeps its red", 50, 310, {255, 0, 0, 255}},
        {"single colour takes the image's colour", 150, 310, {0, 255, 0, 255}},
        {"the entry's tint, half see-through", 250, 310, {128, 0, 0, 255}},
        {"a wide picture fills the middle", 350, 310, {255, 0, 0, 255}},
        {"and leaves the top of the square", 350, 270, {0, 0, 0, 255}},
        {"a stretched one fills the square", 450, 270, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(frame.At(c.x, c.y), c.want)) << c.what << ": got " << Show(frame.At(c.x, c.y));
    // Empty means no sprite fell back to its procedural look, so the colours above came from the
    // icons.
    EXPECT_TRUE(renderer->panelLooks().empty());
    EXPECT_TRUE(plat::MissingIconSets().empty());
}

TEST_F(IconPicturesDrawn, ANameWhoseIconCannotBeReadKeepsItsOwnLook) {
    plat::IconPictures table;
    table.cacheDir = cache.string();
    // Four ways to fail: no such file, no such set, a set name that leads out of the cache folder,
    // and a name that differs from the file in letter case.
    table.pictures = {
        {"pic_absent_file", {"mono", "nothing", {}}},
        {"pic_absent_set", {"elsewhere", "disc", {}}},
        {"pic_outside", {"..", "mono", {}}},
        {"pic_upper", {"mono", "Disc", {}}},
    };
    plat::UseIconPictures(table);
    float x = 0;
    for (const char* name : {"pic_absent_file", "pic_absent_set", "pic_outside", "pic_upper"}) {
        Picture(name, x);
        x += 200;
    }
    // The pixels are not needed; drawing is what fills the renderer's list of looks.
    Frame();
    EXPECT_EQ(renderer->panelLooks(), (std::set<std::string>{"pic_absent_file", "pic_absent_set", "pic_outside", "pic_upper"}));
    // Only the entries whose set is at fault appear; a missing icon in the existing "mono" does
    // not count. The expected order is alphabetical, with ".." first, not that of the pictures.
    EXPECT_EQ(plat::MissingIconSets(), (std::vector<std::string>{"..", "elsewhere"}));
    EXPECT_EQ(plat::IconFor("pic_outside"), nullptr);
}

// Removes one variable at a time to reveal the next choice. The first is taken as it stands, while
// the other two get a subfolder added, below .cache in the case of HOME.
TEST(IconCacheFolder, TheGamesVariableThenTheCacheHomeThenHome) {
    // Copies the value, since the pointer from getenv may not survive a later setenv, and keeps
    // unset apart from empty.
    const auto keep = [](const char* name) { const char* v = std::getenv(name); return v ? std::optional<std::string>(v) : std::nullopt; };
    const auto own = keep("GAME_ICON_CACHE"), xdg = keep("XDG_CACHE_HOME"), home = keep("HOME");
    ::setenv("GAME_ICON_CACHE", "/tmp/own", 1);
    ::setenv("XDG_CACHE_HOME", "/tmp/xdg", 1);
    ::setenv("HOME", "/tmp/home", 1);
    EXPECT_EQ(plat::DefaultIconCacheDir(), "/tmp/own");
    ::unsetenv("GAME_ICON_CACHE");
    EXPECT_EQ(plat::DefaultIconCacheDir(), "/tmp/xdg/stickshooter/icons");
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(plat::DefaultIconCacheDir(), "/tmp/home/.cache/stickshooter/icons");
    // A variable that was unset is removed again instead of being left as an empty string.
    const auto put = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    // The checks above are EXPECTs, which do not leave the test on failure, so the environment is
    // restored either way.
    put("GAME_ICON_CACHE", own);
    put("XDG_CACHE_HOME", xdg);
    put("HOME", home);
}

} // namespace
