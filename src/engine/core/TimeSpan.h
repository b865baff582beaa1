/*
 * Keeps a length of time as one signed tick count, which the arithmetic and comparisons work on
 * directly. The From functions multiply down to smaller units until FromMilliseconds, which rounds
 * and checks the range. The part getters and the totals are both computed from the count on
 * request, so there is no second value to keep in step.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Takes the ticks as they are, without the rounding and range check of the From functions.
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}

    /// These round to the nearest millisecond, and throw `std::out_of_range` on NaN or overflow.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    int64_t Ticks() const { return m_Ticks; }

    /// The parts as a clock shows them: 25 hours has one day and one hour.
    int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    // Division and remainder both cut toward zero, so a negative span has negative parts: -90
    // minutes gives -1 hour and -30 minutes.
    int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

    // The cast comes before the division to keep the fraction: 36 hours gives 1.5 here, but 1 from
    // Days.
    double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / kTicksPerMillisecond; }

    TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

}  // namespace Engine
