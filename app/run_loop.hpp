#pragma once
// The game's run: the data folder and store, the window or the headless runner, the scene, the
// frame loop, screenshots, and --dump-state at exit.
//
// In a window each frame advances by the real elapsed time, at most 0.1 s; minimising stops game
// time until the window is restored. Headless (asked for, or when there is no display) each frame
// advances by the fixed step 1/fps as fast as the machine allows, and draws only when a screenshot
// is due, offscreen at 1280 x 720. Screenshot and --seconds times are unscaled game time.
#include "app/options.hpp"

namespace app {

// The process exit code: 0 done, 1 the run failed (a required content file that does not load,
// a click that cannot land, a screenshot not written), 2 the input file is unreadable or has a
// bad line (nothing ran).
int RunGame(const Options& options);

} // namespace app
