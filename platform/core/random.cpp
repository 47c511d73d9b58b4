/*
 * Draws integers and floats from seeded Mersenne Twister engines, with queued values standing in
 * for draws while there are some. A call looks at its queue first; a popped value is checked
 * against the requested range and the engine does not advance. Otherwise raw 32-bit draws go
 * through UniformBelow, which feeds integer ranges directly and float ranges as a fraction. The
 * static Random calls share one lazily built state, while an IntGenerator owns its engine and
 * queue.
 */
#include "platform/core/random.hpp"

#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>

namespace plat {
namespace {

constexpr uint32_t kValueSteps = 1u << 24;  // value() returns k / 2^24 for k in [0, 2^24]

uint32_t ClockSeed() {
    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

// Uniform in [0, n) for n >= 1, by rejection so no value is favoured.
uint32_t UniformBelow(std::mt19937& engine, uint64_t n) {
    // The largest multiple of n that fits in 2^32; draws at or above it would favour small
    // remainders. For n = 3 it is 4294967295, so just that one draw is repeated.
    const uint64_t limit = (uint64_t{1} << 32) / n * n;
    uint64_t draw;
    do {
        draw = static_cast<uint32_t>(engine());
    } while (draw >= limit);
    return static_cast<uint32_t>(draw % n);
}

// Uniform in [a, b) for a < b; the span is done in 64 bits so INT_MIN..INT_MAX cannot overflow.
int UniformInt(std::mt19937& engine, int a, int b) {
    const auto span = static_cast<uint64_t>(int64_t{b} - int64_t{a});
    return static_cast<int>(int64_t{a} + UniformBelow(engine, span));
}

// A scripted integer result for a call whose answers lie in [lo, hi).
int ClampScriptedInt(double scripted, int lo, int hi, const char* call) {
    // An empty range has lo as its sole answer: (5, 2) gives last = 5, while (0, 10) gives 9.
    const int last = hi > lo ? hi - 1 : lo;
    const bool whole = std::trunc(scripted) == scripted;  // false for NaN
    // The bounds are tested before the cast, because converting an infinity or a too large double
    // to int is undefined.
    if (whole && scripted >= lo && scripted <= last) return static_cast<int>(scripted);
    const int clamped = std::isnan(scripted) ? lo : std::clamp(SaturatingToInt(scripted), lo, last);
    Log::Error("scripted random ", scripted, " does not fit ", call, "(", lo, ", ", hi, "); using ", clamped);
    return clamped;
}

struct RandomState {
    std::mt19937 engine{ClockSeed()};
    std::deque<double> script;

    bool PopScript(double& out) {
        if (script.empty()) return false;
        out = script.front();
        script.pop_front();
        return true;
    }
};

RandomState& State() {
    // Built on the first call, so the clock seed is taken then, even when that call is InitState,
    // which reseeds right after.
    static RandomState state;
    return state;
}

double DrawFraction(std::mt19937& engine) {
    // The + 1 makes k = 2^24 possible, so 1.0 can come out. Each k / 2^24 fits a float exactly, so
    // the cast in value() does not round.
    return static_cast<double>(UniformBelow(engine, uint64_t{kValueSteps} + 1)) / kValueSteps;
}

} // namespace

namespace detail {
float FloatInRange(float a, float b, double t) {
    if (t >= 1.0) return b;
    if (t <= 0.0) return a;
    // Double arithmetic: b - a can overflow float (e.g. -FLT_MAX..FLT_MAX), never double.
    const double value = a + (static_cast<double>(b) - a) * t;
    // Sorted bounds let b < a work, and the clamp catches a result that rounding pushed just past
    // an end.
    const double lo = std::min(a, b), hi = std::max(a, b);
    return static_cast<float>(std::clamp(value, lo, hi));
}
} // namespace detail

float Random::value() {
    auto& s = State();
    double scripted;
    if (!s.PopScript(scripted)) return static_cast<float>(DrawFraction(s.engine));
    if (scripted >= 0.0 && scripted <= 1.0) return static_cast<float>(scripted);
    const float clamped = scripted > 1.0 ? 1.0f : 0.0f;  // NaN goes to 0
    Log::Error("scripted random ", scripted, " does not fit value() in [0, 1]; using ", clamped);
    return clamped;
}

int Random::Range(int a, int b) {
    auto& s = State();
    double scripted;
    if (s.PopScript(scripted)) return ClampScriptedInt(scripted, a, b, "Range");
    return b > a ? UniformInt(s.engine, a, b) : a;
}

float Random::Range(float a, float b) {
    auto& s = State();
    double scripted;
    if (!s.PopScript(scripted)) return detail::FloatInRange(a, b, DrawFraction(s.engine));
    const float lo = std::min(a, b), hi = std::max(a, b);
    // Compared as the float the caller gets, so a scripted 0.1 matches a bound written 0.1f.
    if (std::abs(scripted) <= FLT_MAX) {
        // The FLT_MAX test comes first because casting a double beyond float's range is undefined;
        // NaN and infinities fail it too.
        const auto asFloat = static_cast<float>(scripted);
        if (asFloat >= lo && asFloat <= hi) return asFloat;
    }
    const float clamped = std::isnan(scripted) || scripted < lo ? lo : hi;
    Log::Error("scripted random ", scripted, " does not fit Range(", a, ", ", b, "); using ", clamped);
    return clamped;
}

// Reseeds the engine alone: values still queued are handed out before the new sequence starts.
void Random::InitState(uint32_t seed) { State().engine.seed(seed); }
void Random::Script(std::vector<double> values) { State().script.assign(values.begin(), values.end()); }
void Random::ClearScript() { State().script.clear(); }
bool Random::Scripted() { return !State().script.empty(); }

IntGenerator::IntGenerator(uint32_t seed) : engine_(seed) {}

int IntGenerator::Next(int lo, int hi) {
    if (!script_.empty()) {
        const int scripted = script_.front();
        script_.pop_front();
        // An int converts to double exactly, so here a queued value can miss the range but never
        // fail the whole-number test.
        return ClampScriptedInt(scripted, lo, hi, "IntGenerator::Next");
    }
    return hi > lo ? UniformInt(engine_, lo, hi) : lo;
}

void IntGenerator::Seed(uint32_t seed) { engine_.seed(seed); }
void IntGenerator::Script(std::vector<int> values) { script_.assign(values.begin(), values.end()); }

IntGenerator& GameRandom::Shared() {
    static IntGenerator shared(ClockSeed());
    return shared;
}

void GameRandom::Seed(uint32_t seed) { Shared().Seed(seed); }

} // namespace plat
