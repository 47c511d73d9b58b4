#pragma once
// The --autoplay player: it plays the game the way a person does, only through taps on the
// screen (queued on the scene's input system, so every press goes through hit testing like a real
// one). It skips the tutorial, leaves the screens that open over the road by their one button,
// presses Play on the menu and on map selection, shoots enemies standing at their positions,
// and on the result screen plays again or goes back to the menu, in turn. It presses on the
// screen opened last; when another screen covers that one's button, on the one below.
//
// In a match it shoots each standing enemy after a short reaction time, for a number of kills
// drawn at each intro from its own seeded generator (the game's random stream is left alone);
// then it stops shooting, an enemy's shot ends the match and the result screen follows.
#include <random>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

class ScreensAutoplay : public plat::Behaviour {
public:
    float thinkSeconds = 0.5f;    // a new screen on top is looked at this long before a press
    float reactionSeconds = 0.25f; // an enemy stands this long before it is shot
    int minKills = 6, maxKills = 14;

    // Every press made, as "click <path>" or "tap <path>", for the log and for tests.
    std::vector<std::string> actions;

    void Update() override;

private:
    // Presses the button that leaves or advances `form`; false when a tap would not reach it.
    bool PressScreenButton(const std::string& form);
    std::string ScreenButton(const std::string& form);
    void PlayMatch();
    // Queues a tap on the element at `path` when a tap would reach it; false otherwise.
    bool Tap(const std::string& path, const char* kind);

    std::mt19937 rng_{20261226};
    std::string top_;          // the form on top when the last decision was made
    float onTopFor_ = 0;       // seconds it has been on top
    int busyFrames_ = 0;       // frames until the last tap's release has been applied
    float standing_[6] = {};   // seconds each position's enemy has stood
    int killsLeft_ = 0;        // shots still to take in this match
    bool mapPicked_ = false;   // the random map was chosen on this visit of map selection
    int resultsLeft_ = 0;      // result screens left by their exits so far
};

// Puts the player on its own object in the scene.
ScreensAutoplay& AddScreensAutoplay(plat::Scene& scene);
