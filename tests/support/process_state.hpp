#pragma once
// What a test can leave behind in the process, outside any scene: virtual time and its scale,
// both random generators (seeds and scripted values), the screen size, the clocks, the URL opener
// (back to recording, nothing recorded), the in-memory preference store that answers while no
// store is in use, and what a test program adds with AlsoReset (the game's statics). The World
// fixture puts all of it back when it is made and when it goes, so tests pass in any order
// within one process.
namespace testing_support {

// The screen every test starts with.
inline constexpr int kScreenWidth = 1280, kScreenHeight = 720;
// The seeds every test starts with.
inline constexpr unsigned kRandomSeed = 12345, kGameRandomSeed = 6789;

// Back to the start; the screen to the held size while a HeldScreen lives, else 1280 x 720.
void ResetProcessState();

// Holds the screen at a size for its lifetime, through every reset, so that a test can set the
// size before it makes its World (as the app sizes the screen before it builds the scene).
class HeldScreen {
public:
    HeldScreen(int width, int height);
    ~HeldScreen(); // back to the size held before it (1280 x 720 when none)
    HeldScreen(const HeldScreen&) = delete;
    HeldScreen& operator=(const HeldScreen&) = delete;

private:
    int previousWidth_, previousHeight_;
};

// One more reset for ResetProcessState, registered at start by a file of a test program:
//   const bool registered = testing_support::AlsoReset([] { ... });
bool AlsoReset(void (*reset)());

} // namespace testing_support
