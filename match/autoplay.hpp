#pragma once
// --autoplay: a simple seeded player. Between matches it presses the play buttons of the open
// screens ("btnPlayAgain", "btnPlay") as a player would, and starts a match itself when no screen
// offers one for a while. In a match it taps each standing enemy after a human-like reaction
// time, one tap at a time, and now and then taps an empty position instead.
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/behaviour.hpp"
#include "platform/core/random.hpp"

namespace plat {
class Scene;
}

class MatchAutoplay : public plat::Behaviour {
public:
    explicit MatchAutoplay(std::uint32_t seed) : dice_(seed) {}

    // Reaction time from an enemy standing to its tap, and the gap between two taps (ms ranges).
    int reactionMinMs = 220, reactionMaxMs = 600;
    int gapMinMs = 120, gapMaxMs = 260;
    int missPercent = 5;
    // With no match running and no play button pressed for this long, it starts one itself.
    float startMatchAfter = 5;

    void Update() override;

    int taps() const { return taps_; }
    int buttonsPressed() const { return buttonsPressed_; }

private:
    bool InMatch() const;
    void PlayMatch(double now);
    void BetweenMatches(double now);
    bool PressPlayButton();
    double Between(int loMs, int hiMs) { return dice_.Next(loMs, hiMs + 1) / 1000.0; }

    plat::IntGenerator dice_;
    std::array<double, 6> tapAt_{-1, -1, -1, -1, -1, -1}; // when each standing enemy gets its tap
    double nextTapAt_ = 0;
    double idleSince_ = -1;
    double lastPress_ = -10;
    int taps_ = 0;
    int buttonsPressed_ = 0;
};

// Adds the player to the scene (before or after Load).
MatchAutoplay& StartAutoplay(plat::Scene& scene, std::uint32_t seed);
