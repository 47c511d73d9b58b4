/*
 * Turns a clip name into samples: registered words found in the name pick the kind of sound, and a
 * hash of the name varies its pitch, noise or phrase. Samples passes a formula for the chosen kind
 * to Render, which evaluates it at each sample time and converts the result to 16 bits. Nothing
 * depends on a clock or a random device, so the same name with the same word table gives the same
 * samples.
 */
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/audio/audio_clip.hpp"

namespace plat::synth {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

std::uint32_t Hash(std::string_view s) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// A small deterministic noise source.
class Noise {
public:
    // Forcing the lowest bit on makes neighbouring seeds such as 6 and 7 give the same sequence.
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    double Next() { // in [-1, 1]
        state_ = state_ * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat with short periods in this kind of
        // generator. The remaining 0 to 16777215, divided by 8388608 and less 1, run from -1 to
        // just under 1.
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

// Builds a buffer of `seconds` and fills each sample from fn(time) in [-1, 1].
template <class F> std::vector<std::int16_t> Render(double seconds, double gain, F fn) {
    const auto count = static_cast<size_t>(seconds * kRate);
    std::vector<std::int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Clamping before the scaling keeps the value within 32767 either way, so the narrowing
        // cast cannot overflow.
        const double v = std::clamp(fn(t) * gain, -1.0, 1.0);
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return out;
}

double Decay(double t, double rate) { return std::exp(-t * rate); }
// A short fade at both ends keeps clips free of clicks where none is wanted.
double Edges(double t, double length) { return std::min({1.0, t / 0.004, (length - t) / 0.004}); }

std::vector<std::int16_t> Music(std::uint32_t h) {
    // A gentle loop: eight bars of a pentatonic phrase over a soft bass, seamless at the seam.
    static constexpr std::array<double, 6> kScale{261.63, 293.66, 329.63, 392.00, 440.00, 523.25};
    constexpr double kNote = 0.25, kLength = 8.0;
    std::array<int, 16> phrase{};
    // Step i + 8 shifts the hash by the same amount as step i but adds 56 more, which moves it 2
    // places round the six notes, so the two halves of the phrase differ.
    for (size_t i = 0; i < phrase.size(); ++i) phrase[i] = static_cast<int>(((h >> (i % 8 * 4)) + i * 7) % 6);
    return Render(kLength, 0.22, [&](double t) {
        const auto step = static_cast<size_t>(t / kNote);
        const double inNote = t - static_cast<double>(step) * kNote;
        const double melody = kScale[static_cast<size_t>(phrase[step % phrase.size()])];
        // The bass changes every 8 steps (2 s) and follows the first four phrase entries, folded
        // onto the three lowest notes and halved to sit an octave down.
        const double bass = kScale[static_cast<size_t>(phrase[(step / 8) % phrase.size()]) % 3] / 2;
        const double env = std::min(1.0, inNote / 0.01) * Decay(inNote, 6);
        return Edges(t, kLength) * (0.6 * env * std::sin(kTwoPi * melody * t) + 0.4 * std::sin(kTwoPi * bass * t));
    });
}

std::vector<KindWords>& Table() {
    // Built on first use, so words can be registered even while other static objects are still
    // being set up.
    static std::vector<KindWords> table;
    return table;
}

bool Has(const std::string& lower, const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return lower.find(w) != std::string::npos; });
}

} // namespace

void SetKindWords(std::vector<KindWords> table) { Table() = std::move(table); }

Kind KindOf(std::string_view name) {
    std::string lower(name);
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // An empty word would match any name, as find returns 0 for it.
    for (const KindWords& row : Table())
        if (Has(lower, row.words)) return row.kind;
    return Kind::Tone;
}

std::vector<std::int16_t> Samples(std::string_view name) {
    const std::uint32_t h = Hash(name);
    const double pitch = 0.9 + static_cast<double>(h % 201) / 1000.0; // 0.9 .. 1.1: names sound apart
    // The lambdas below draw from this generator by reference, so the noise relies on Render
    // calling them once per sample, in order.
    Noise noise(h);
    switch (KindOf(name)) {
    case Kind::Music: return Music(h);
    case Kind::Click:
        return Render(0.04, 0.6, [&](double t) { return Decay(t, 150) * std::sin(kTwoPi * 1800 * pitch * t); });
    case Kind::Shot:
        return Render(0.25, 0.8, [&](double t) {
            return Edges(t, 0.25) * (0.7 * Decay(t, 25) * noise.Next() + 0.5 * Decay(t, 18) * std::sin(kTwoPi * 90 * pitch * t));
        });
    case Kind::Coin:
        return Render(0.35, 0.45, [&](double t) {
            const double f = (t < 0.08 ? 988 : 1319) * pitch;
            // The decay starts afresh at 0.08 s, so the second, higher note is struck anew.
            return Edges(t, 0.35) * Decay(t < 0.08 ? t : t - 0.08, 9) * std::sin(kTwoPi * f * t);
        });
    case Kind::Miss:
        return Render(0.3, 0.35, [&](double t) {
            const double f = (400 - 200 * t / 0.3) * pitch;
            return Edges(t, 0.3) * (std::sin(kTwoPi * f * t) > 0 ? 1.0 : -1.0) * Decay(t, 4);
        });
    case Kind::Die:
        return Render(0.6, 0.45, [&](double t) {
            const double f = (600 - 500 * t / 0.6) * pitch;
            return Edges(t, 0.6) * std::sin(kTwoPi * f * t) * Decay(t, 3);
        });
    case Kind::Reload:
        return Render(0.2, 0.6, [&](double t) {
            const double u = t < 0.06 ? t : t - 0.06;
            return Edges(t, 0.2) * Decay(u, 90) * (0.6 * noise.Next() + 0.4 * std::sin(kTwoPi * 2500 * pitch * t));
        });
    case Kind::Beep:
        return Render(0.15, 0.4, [&](double t) { return Edges(t, 0.15) * std::sin(kTwoPi * 880 * pitch * t); });
    case Kind::Tone: break;
    }
    // Tones spread wider than the other kinds: a hash of 1234 leaves 34 and gives 334 Hz, within a
    // range of 300 to 899.
    const double f = 300 + static_cast<double>(h % 600);
    return Render(0.2, 0.4, [&](double t) { return Edges(t, 0.2) * Decay(t, 8) * std::sin(kTwoPi * f * t); });
}

} // namespace plat::synth
