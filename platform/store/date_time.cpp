/*
 * Converts between calendar fields, text, packed integers and a single count of ticks since
 * 0001-01-01. Fields are checked and then summed into ticks; reading goes the other way, splitting
 * the day number into Gregorian cycles. Arithmetic saturates at the int64 limits first and is then
 * clamped to the calendar range, so a DateTime's ticks stay within MinTicks and MaxTicks. The
 * cycle division and the packing of the kind into the top bits both depend on that range.
 */
#include "platform/store/date_time.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/log.hpp"

namespace plat {
namespace {

// A century is 25 four-year blocks less one leap day (36,525 - 1), and 400 years are four
// centuries plus one leap day (146,096 + 1).
constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;
constexpr int DaysPerYear = 365;

// Row 1 is for leap years. Entry m - 1 is the number of days before month m, and the 13th entry is
// the year's length, which ends the month search in ToCivil.
constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int64_t Clamp(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// A sum can overflow only when both operands have the same sign, so the sign of b tells which
// limit was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// Subtracting a negative number can only overflow upwards. This also covers negating INT64_MIN,
// which gives INT64_MAX.
int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t diff = 0;
    if (__builtin_sub_overflow(a, b, &diff)) return b < 0 ? INT64_MAX : INT64_MIN;
    return diff;
}

// value * ticksPerUnit rounded to a whole tick, clamped to the int64 range; NaN gives 0.
int64_t ToTicks(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) return 0;
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // INT64_MAX has no exact double, so the test is against 2^63. It must come before llround,
    // whose result is unspecified for values that do not fit.
    if (ticks >= 0x1p63) return INT64_MAX;
    if (ticks <= -0x1p63) return INT64_MIN;
    return std::llround(ticks);
}

// Counts the whole years before this one, adding their leap days. For 1970, y is 1969: 718,685 +
// 492 - 19 + 4 = 719,162 days.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * DaysPerYear + y / 4 - y / 100 + y / 400;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn; the ticks must not be negative. For
// 2000-12-31 the day number is 730,484: n400 is 4 with 146,096 days left, n100 comes out as 4 and
// is cut to 3, n4 is 24, and n1 is again cut from 4 to 3. That gives 1600 + 300 + 96 + 3 + 1 =
// 2000 with days = 365, the 366th day. Without the two cuts the date would fall into 2001.
CivilDate ToCivil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t n400 = days / DaysPer400Years;
    days %= DaysPer400Years;
    int64_t n100 = days / DaysPer100Years;
    if (n100 == 4) n100 = 3; // the last day of a 400-year cycle
    days -= n100 * DaysPer100Years;
    const int64_t n4 = days / DaysPer4Years;
    days %= DaysPer4Years;
    int64_t n1 = days / DaysPerYear;
    if (n1 == 4) n1 = 3; // the last day of a leap 4-year cycle
    days -= n1 * DaysPerYear;

    CivilDate date{};
    date.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    date.dayOfYear = static_cast<int>(days) + 1;
    const auto& before = DaysBeforeMonth[DateTime::IsLeapYear(date.year) ? 1 : 0];
    // days is zero-based, so day 31 is not before entry 1 (31) and moves on to February 1.
    int month = 1;
    while (days >= before[month]) ++month;
    date.month = month;
    date.day = static_cast<int>(days - before[month - 1]) + 1;
    return date;
}

// Accepts plain digits only, with no sign or space, and leaves out untouched on failure.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

// Second 60 is refused, so leap seconds cannot be represented.
bool FieldsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

// Expects fields that passed FieldsValid, since month indexes the table unchecked.
// 0001-01-02T00:00:01 gives one day plus one second: 864,010,000,000 ticks.
int64_t FieldsToTicks(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysBeforeYear(year) + DaysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

std::optional<DateTime> ParseIso(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS[.f{1,7}][Z]
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first because the separators are then indexed directly.
    if (text.size() < 19 || !ReadDigits(text, 0, 4, year) || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, day) || text[10] != 'T' || !ReadDigits(text, 11, 2, hour) ||
        text[13] != ':' || !ReadDigits(text, 14, 2, minute) || text[16] != ':' || !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    if (!FieldsValid(year, month, day, hour, minute, second)) return std::nullopt;

    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Pads to seven digits so that the fraction counts ticks: ".5" becomes 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size() && text[pos] == 'Z') {
        kind = DateTimeKind::Utc;
        ++pos;
    }
    // Text left over, such as a "+02:00" offset, makes the whole value invalid.
    if (pos != text.size()) return std::nullopt;
    return DateTime::FromTicks(FieldsToTicks(year, month, day, hour, minute, second) + fraction, kind);
}

// MaxTicks is below 2^62, so the ticks leave the top two bits free for the kind.
constexpr int KindShift = 62;
constexpr uint64_t TicksMask = (uint64_t{1} << KindShift) - 1;

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {ToTicks(seconds, TicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double minutes) { return {ToTicks(minutes, TicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double hours) { return {ToTicks(hours, TicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double days) { return {ToTicks(days, TicksPerDay)}; }

TimeSpan operator+(TimeSpan a, TimeSpan b) { return {SaturatingAdd(a.ticks, b.ticks)}; }
TimeSpan operator-(TimeSpan a, TimeSpan b) { return {SaturatingSub(a.ticks, b.ticks)}; }
TimeSpan operator-(TimeSpan a) { return {SaturatingSub(0, a.ticks)}; }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    if (!FieldsValid(year, month, day, hour, minute, second)) {
        Log::Error("DateTime: no such date/time ", year, '-', month, '-', day, ' ', hour, ':', minute, ':', second);
        return;
    }
    // Reached only with valid fields; otherwise ticks_ keeps its default 0, while kind_ is still
    // the one passed in.
    ticks_ = FieldsToTicks(year, month, day, hour, minute, second);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) { return DateTime(Clamp(ticks), kind); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& before = DaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    // The difference of neighbouring entries is the month's length: February 2024 gives 60 - 31 =
    // 29.
    return before[month] - before[month - 1];
}

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }
// Tick 0 is a midnight and ticks are never negative, so plain division and remainder give the time
// of day.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

// Two limits apply: the sum first stops at the int64 range, then Clamp brings it into the
// calendar's. The other Add methods come through here.
DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(Clamp(SaturatingAdd(ticks_, ticks)), kind_); }
DateTime DateTime::AddMilliseconds(double ms) const { return AddTicks(ToTicks(ms, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(ToTicks(seconds, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double minutes) const { return AddTicks(ToTicks(minutes, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double hours) const { return AddTicks(ToTicks(hours, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double days) const { return AddTicks(ToTicks(days, TimeSpan::TicksPerDay)); }

std::string DateTime::ToString() const {
    const CivilDate date = ToCivil(ticks_);
    char text[40];
    // Only Utc leaves a mark in the text; a Local value reads back through Parse as Unspecified.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%s", date.year, date.month, date.day, Hour(),
                  Minute(), Second(), static_cast<int>(ticks_ % TimeSpan::TicksPerSecond),
                  kind_ == DateTimeKind::Utc ? "Z" : "");
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto parsed = ParseIso(text);
    if (!parsed) Log::Error("DateTime: cannot read '", text, "' as a date/time");
    return parsed;
}

int64_t DateTime::ToBinary() const {
    // Local sets the top bit, so packed local times are negative numbers.
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << KindShift));
}

DateTime DateTime::FromBinary(int64_t packed) {
    const auto bits = static_cast<uint64_t>(packed);
    const auto kindBits = bits >> KindShift;
    // Both top bits set is not something we write; read it as Local like the Local bit alone.
    const DateTimeKind kind = kindBits >= 2 ? DateTimeKind::Local : static_cast<DateTimeKind>(kindBits);
    return FromTicks(static_cast<int64_t>(bits & TicksMask), kind);
}

std::string DateTime::ToPackedText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::ParsePacked(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, packed);
    // from_chars stops at the first character it cannot use, so stop must equal end to refuse text
    // such as "12x".
    if (error != std::errc() || stop != end) {
        Log::Error("DateTime: '", text, "' is not a packed date/time");
        return std::nullopt;
    }
    // Zero is also what MinValue of kind Unspecified packs to, so that value does not survive a
    // round trip.
    if (packed == 0) return std::nullopt;
    const auto bits = static_cast<uint64_t>(packed);
    // Checked here because FromBinary would quietly read kind 3 as Local and clamp the ticks.
    if ((bits >> KindShift) == 3 || static_cast<int64_t>(bits & TicksMask) > MaxTicks) {
        Log::Error("DateTime: packed date/time '", text, "' is out of range");
        return std::nullopt;
    }
    return FromBinary(packed);
}

// Both operands lie between 0 and MaxTicks, so the difference cannot overflow.
TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.Ticks() - b.Ticks()}; }
DateTime operator+(const DateTime& t, TimeSpan span) { return t.AddTicks(span.ticks); }
DateTime operator-(const DateTime& t, TimeSpan span) {
    return DateTime::FromTicks(SaturatingSub(t.Ticks(), span.ticks), t.Kind());
}

} // namespace plat
