// The game in its window, on SDL's dummy video driver: a real window object and event queue that
// show nothing and need no display or GL, so this runs wherever the tests run. The test pushes its
// events into SDL's queue as the system would; game time is real time here, as in any window.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/run_loop.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/screen.hpp"
#include "screens/screen_lookup.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kQuitKey = "windowTest_savedAtQuit";

// Saves a key when the application quits, as a screen that keeps its state there would.
class SavesAtQuit : public plat::Behaviour {
public:
    void OnApplicationQuit() override { plat::PlayerPrefs::SetInt(kQuitKey, 1); }
};

// A left-button event at a screen point (pixels, origin bottom-left) in window coordinates
// (origin top-left); the dummy window's size is its drawing size.
void PushButton(Uint32 type, plat::Vec2 screenPoint) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(screenPoint.x));
    e.button.y = static_cast<Sint32>(std::lround(static_cast<float>(plat::Screen::height()) - screenPoint.y));
    EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushWindowClose() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

bool IsOpen(const plat::Scene& scene, const std::string& form) {
    const auto forms = OpenForms(scene);
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

class WindowRun : public ::testing::Test {
protected:
    WindowRun() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = fs::temp_directory_path() / ("stickshooter_window_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        options.dataDir = dir.string();
        options.seed = 3;
        options.seconds = 30; // a guard: the test closes the window long before
    }
    ~WindowRun() override { fs::remove_all(dir); }

    // Runs the game in its window; `frame` is called at the start of every frame with its number,
    // after the quit-time saver is in the scene. Returns the exit code.
    int Run(const std::function<void(plat::Scene&, int)>& frame) {
        app::WindowTestSeams seams;
        seams.onScreenlessDriver = true;
        seams.beforeFrame = [&](plat::Scene& scene) {
            if (frames == 0) scene.CreateObject("SavesAtQuit").AddComponent<SavesAtQuit>();
            if (closed) ++framesAfterClose;
            frame(scene, frames++);
        };
        return app::RunGame(options, seams);
    }

    // The key as the next launch reads it from the file.
    int Saved(const std::string& key) const {
        plat::PreferenceStore store((dir / "prefs.sqlite3").string());
        return store.GetInt(key, -1);
    }

    fs::path dir;
    app::Options options;
    int frames = 0;
    bool closed = false;
    int framesAfterClose = 0;
};

TEST_F(WindowRun, AClickReachesTheMenusPlayAndClosingTheWindowSavesAndQuits) {
    const std::string play = "Canvas/FormMenu/btnPlay";
    float pressedAt = -1;
    bool released = false;
    bool gunSelectionOpened = false;
    const int code = Run([&](plat::Scene& scene, int) {
        if (closed) return;
        if (pressedAt < 0) {
            const auto clickable = plat::ClickableButtonPaths(scene);
            if (std::find(clickable.begin(), clickable.end(), play) == clickable.end()) return;
            EXPECT_FALSE(IsOpen(scene, "FormSelectGun"));
            const plat::ClickCheck check = plat::CheckClick(scene, play);
            ASSERT_TRUE(check.ok) << check.error;
            PushButton(SDL_MOUSEBUTTONDOWN, check.screenPoint);
            pressedAt = plat::Time::unscaledTime();
        } else if (!released) {
            PushButton(SDL_MOUSEBUTTONUP, plat::CheckClick(scene, play).screenPoint);
            released = true;
        } else if (IsOpen(scene, "FormSelectGun")) {
            gunSelectionOpened = true;
            PushWindowClose();
            closed = true;
        }
    });
    EXPECT_EQ(code, 0);
    ASSERT_GE(pressedAt, 0.f) << "the menu's PLAY never became clickable";
    EXPECT_TRUE(gunSelectionOpened) << "the click did not reach PLAY";
    EXPECT_EQ(framesAfterClose, 0) << "the window's close ends the loop before another frame";
    EXPECT_EQ(Saved(kQuitKey), 1) << "closing raises quit and what it writes is saved";
}

TEST_F(WindowRun, TheSystemsQuitSavesAndQuitsToo) {
    const int code = Run([&](plat::Scene&, int frame) {
        if (frame == 3) {
            PushQuit();
            closed = true;
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(framesAfterClose, 0);
    EXPECT_EQ(Saved(kQuitKey), 1);
}

} // namespace
