#pragma once
// The engine's random sources. Both use std::mt19937 with our own range arithmetic (the
// standard distributions differ between library versions), so a seed replays the same
// numbers on every platform. Tests script exact results instead of hunting for seeds.
//
// Not thread-safe by design: call from the game thread only.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace plat {

// The engine-wide uniform source. Seeded from the clock on first use unless InitState ran.
class Random {
public:
    // Uniform in [0, 1] with both ends possible: one of 2^24 + 1 evenly spaced values.
    static float value();
    // [a, b): b is never returned. Returns a when b <= a.
    static int Range(int a, int b);
    // Between a and b with both ends possible; b < a is fine too.
    static float Range(float a, float b);

    static void InitState(uint32_t seed);

    // Queues exact results (replacing any left): each call above takes the next one instead
    // of drawing, and the seeded sequence resumes untouched once the queue is empty. A value
    // outside what the call could return is clamped into range with an error line.
    static void Script(std::vector<double> values);
    static void ClearScript();
    static bool Scripted();
};

// A separately seeded integer source, for game code that keeps its own sequence.
class IntGenerator {
public:
    explicit IntGenerator(uint32_t seed = 0);

    // [lo, hi): hi is never returned. Returns lo when hi <= lo.
    int Next(int lo, int hi);
    int Next(int hi) { return Next(0, hi); }

    void Seed(uint32_t seed);

    // Exact results for the next calls, as Random::Script (replaces any left, clamps with an error line).
    void Script(std::vector<int> values);
    void ClearScript() { script_.clear(); }
    bool Scripted() const { return !script_.empty(); }

private:
    std::mt19937 engine_;
    std::deque<int> script_;
};

// The shared generator the game's own random helpers draw from.
class GameRandom {
public:
    // Created on first use, seeded from the clock unless Seed was called.
    static IntGenerator& Shared();
    static void Seed(uint32_t seed);
};

namespace detail {
// Maps a fraction t in [0, 1] onto [a, b] (either order). t == 1 gives exactly b, which
// a + (b - a) * t alone does not promise after float rounding.
float FloatInRange(float a, float b, double t);
} // namespace detail

} // namespace plat
