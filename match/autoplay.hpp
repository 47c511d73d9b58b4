#pragma once
// --autoplay's hand in a match: it taps each standing enemy's position button after a human-like
// reaction time, one tap at a time, and now and then taps an empty position instead (a miss). Its
// taps go through the scene's input system at the button's centre, as a player's do, so a button
// under another screen is not tapped; while the pause form is opening or open it taps nothing.
// Screens, and starting matches, are the screens autoplayer's.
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
    // Now and then the player is slow to see an enemy, slow enough for its shot to land.
    int reactionMinMs = 220, reactionMaxMs = 600;
    int slowPercent = 8, slowMinMs = 1000, slowMaxMs = 2500;
    int gapMinMs = 120, gapMaxMs = 260;
    int missPercent = 5;

    void Update() override;

    int taps() const { return taps_; }
    int misses() const { return misses_; } // taps on empty positions

private:
    bool InMatch() const;
    // Queues a tap on position p's button when a tap would reach it.
    bool TapPosition(int p);
    double Between(int loMs, int hiMs) { return dice_.Next(loMs, hiMs + 1) / 1000.0; }
    double Reaction();

    plat::IntGenerator dice_;
    std::array<double, 6> tapAt_{-1, -1, -1, -1, -1, -1}; // when each standing enemy gets its tap
    double nextTapAt_ = 0;
    int taps_ = 0;
    int misses_ = 0;
};

// Puts the player on its own object in the scene (before or after Load).
MatchAutoplay& AddMatchAutoplay(plat::Scene& scene, std::uint32_t seed);
