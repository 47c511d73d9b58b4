#pragma once
// Number conversions that never hit undefined behaviour: a plain cast of NaN or of a value
// outside int's range is undefined in C++, and content or physics can produce either.
#include <climits>
#include <cmath>
#include <cstdint>

namespace plat {

// Truncates toward zero like a cast; NaN gives 0, values beyond int's range give INT_MAX / INT_MIN.
inline int SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return INT_MAX;   // 2^31
    if (value <= -2147483649.0) return INT_MIN;  // anything above this truncates into range
    return static_cast<int>(value);
}

inline int SaturatingToInt(float value) { return SaturatingToInt(static_cast<double>(value)); }

// a + b held at INT_MAX / INT_MIN instead of wrapping: how the game raises its counters and balances.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

// Rounds to the nearest microsecond (halves away from zero) so that 0.1f seconds is exactly
// 100000 µs rather than 100000.0015 truncated by accident; NaN gives 0, overflow saturates.
inline int64_t SecondsToMicros(double seconds) {
    const double micros = seconds * 1e6;
    if (std::isnan(micros)) return 0;
    if (micros >= 9223372036854775808.0) return INT64_MAX;  // 2^63
    if (micros < -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(std::llround(micros));
}

} // namespace plat
