#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day with no zone, in ticks of 100 ns since the year 1 began. `Clock` tells the present one.
/// Whatever would leave the years 1 to 9999 throws `std::out_of_range`.
class DateTime {
public:
    /// The minimum date.
    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static int DaysInMonth(int year, int month);

    /// Reads "3/7/2024 5:04:09 PM" or "2024-03-07 17:04:09". The seconds, or the whole time, may be left out.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads text that matches a pattern (see `ToString`) exactly. "hh" with no "tt" reads 12 as 0.
    /// A time with an offset ("zzz") is converted to the zone that lies `localOffset` ahead of UTC.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              TimeSpan localOffset = {});

    /// "3/7/2024 5:04:09 PM".
    std::string ToString() const;
    /// Pattern letters are yyyy, M, d, H, h, m, s (doubled for two digits), fff and tt; 'quoted' text is literal.
    std::string ToString(std::string_view pattern) const;

    int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks()); }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_Ticks - earlier.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

inline std::string ToText(DateTime time) {
    return time.ToString();
}

}  // namespace Engine
