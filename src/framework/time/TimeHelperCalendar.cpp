#include "engine/platform/Clock.h"
#include "framework/time/TimeHelper.h"

namespace Orvik::Common::TimeHelper {

namespace {

constexpr int kDaysPerWeek = 7;

/// Negative when that day of the week has passed.
int DaysFrom(DateTime date, DayOfWeek day) {
    return static_cast<int>(day) - static_cast<int>(date.DayOfWeek());
}

/// Until the next midnight that lies `daysAfter` days after the start of that day of the week.
double SecondsTill(DayOfWeek day, int daysAfter, DateTime now) {
    int days = day < DayOfWeek::Sunday || day > DayOfWeek::Saturday ? 0 : DaysFrom(now, day) + daysAfter;
    if (days <= 0) days += kDaysPerWeek;
    return (now.Date().AddDays(days) - now).TotalSeconds();
}

}  // namespace

double GetSecondsTillMidNight(DateTime from) {
    return (from.Date().AddDays(1) - from).TotalSeconds();
}

double GetSecondsTillDayOfWeek(DayOfWeek day, DateTime now) {
    return SecondsTill(day, 0, now);
}

double GetSecondsTillEndDayOfWeek(DayOfWeek day, DateTime now) {
    return SecondsTill(day, 1, now);
}

DateTime GetStartTimeOfWeekDay(DateTime date, DayOfWeek day) {
    return date.Date().AddDays(DaysFrom(date, day));
}

DateTime GetEndTimeOfWeekDay(DateTime date, DayOfWeek day) {
    return GetStartTimeOfWeekDay(date, day).AddDays(1);
}

DateTime GetStartTimeOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

DateTime GetEndTimeOfMonth(DateTime date) {
    return GetStartTimeOfMonth(date).AddMonths(1);
}

DateTime ConvertToLocalTime(DateTime time) {
    const DateTime utc = time.AddHours(-7);
    return utc + Clock::UtcOffset(utc);
}

int CalcTimeStepsPassed(std::int64_t passedSeconds, std::int64_t intervalInSeconds, std::int64_t& modSeconds) {
    if (passedSeconds <= 0) {
        modSeconds = intervalInSeconds;
        return 0;
    }
    const std::int64_t steps = intervalInSeconds == 0 ? 0 : passedSeconds / intervalInSeconds;
    modSeconds = passedSeconds - steps * intervalInSeconds;
    return Math::TruncToInt(static_cast<double>(steps));
}

}  // namespace Orvik::Common::TimeHelper
