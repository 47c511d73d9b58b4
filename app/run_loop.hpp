#pragma once
// The game's run: the data folder and store, the window or the headless runner, the scene, the
// frame loop, screenshots, and --dump-state at exit.
//
// In a window each frame advances by the real elapsed time, at most 0.1 s; minimising stops game
// time until the window is restored. Headless (asked for, or when there is no display) each frame
// advances by the fixed step 1/fps as fast as the machine allows, and draws only when a screenshot
// is due, offscreen at 1280 x 720. Screenshot and --seconds times are unscaled game time.
#include <functional>

#include "app/options.hpp"

namespace plat {
class Scene;
}

namespace app {

// What a test of the window path puts in: the window opens on SDL's screenless drivers too, and
// `beforeFrame` sees the scene at the start of each window frame, before that frame's events are
// read (where the test pushes its pointer and close events into SDL's queue).
struct WindowTestSeams {
    bool onScreenlessDriver = false;
    std::function<void(plat::Scene&)> beforeFrame;
};

// The process exit code: 0 done, 1 the run failed (a required content file that does not load,
// a click that cannot land, a screenshot not written), 2 the input file is unreadable or has a
// bad line, or the settings file (--config) is unreadable or not a JSON object (nothing ran).
int RunGame(const Options& options, const WindowTestSeams& seams = {});

} // namespace app
