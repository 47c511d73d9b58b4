#pragma once
// Calendar dates and durations counted in ticks of 100 ns, on the proleptic Gregorian calendar
// from 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999. Arithmetic never overflows: results
// outside that range clamp to MinValue / MaxValue.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    // Rounded to the nearest tick; NaN gives zero, values beyond the range clamp.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // Whole components; for a negative span every component is zero or negative.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

// Saturating: never wraps around.
TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a);

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999

    static const DateTime MinValue;
    static const DateTime MaxValue;

    DateTime() = default; // MinValue
    // Fields out of range (month 13, Feb 30, hour 24, ...) log an error and give MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Ticks outside the range clamp.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const; // 1..366
    int DayOfWeek() const; // 0 = Sunday
    DateTime Date() const; // the same day at midnight, same kind

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // ISO 8601 with seven fraction digits; Utc values end in "Z".
    std::string ToString() const;
    // Reads ToString's form back; the fraction may have 0..7 digits. Without "Z" the kind is
    // Unspecified. "" gives none quietly; other text that does not parse logs an error.
    static std::optional<DateTime> Parse(std::string_view text);

    // The kind in the top two bits, the ticks below.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t packed);
    // ToBinary as decimal text; "" and "0" read back as none (unset), garbage logs an error.
    std::string ToPackedText() const;
    static std::optional<DateTime> ParsePacked(std::string_view text);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month); // 0 for a month out of range

    // Compares the instants only; the kind is ignored.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{MinTicks, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified};

TimeSpan operator-(const DateTime& a, const DateTime& b);
DateTime operator+(const DateTime& t, TimeSpan span);
DateTime operator-(const DateTime& t, TimeSpan span);

} // namespace plat
