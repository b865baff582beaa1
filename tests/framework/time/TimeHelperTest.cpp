/*
 * Checks three groups of time helpers: parsing server replies, formatting countdowns and calendar
 * arithmetic. The first two are driven by tables of inputs and expected texts, and the calendar
 * checks start from one fixed Monday morning, so the results do not depend on the real date.
 */
#include "framework/time/TimeHelper.h"

#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using namespace TimeHelper;
using TimeHelperTest = EngineTest;

TEST_F(TimeHelperTest, ReadsTheSixFormsOfReplyAndNothingElse) {
    // The clock is pinned to an offset of one hour, which decides the reply that carries its own:
    // 13:30 at +07:00 is 06:30 UTC, so 07:30 here. Without an AM or PM mark, 12:30 reads as half
    // past midnight. A one-digit month, a trailing newline and a date that does not exist are
    // refused.
    Clock::UseVirtual(DateTime(2024, 1, 1), TimeSpan::FromHours(1));
    const std::pair<const char*, const char*> cases[] = {
        {"01/31/2024 13:05:09", "13:05:09"},    {"01/31/2024 12:30:00", "00:30:00"},
        {"01/31/2024 01:30:00 PM", "13:30:00"}, {"01/31/2024 01:30:00 PM +07:00", "07:30:00"},
        {"01/31/2024 09:15", "09:15:00"},       {"01/31/2024 21:15", "21:15:00"},
        {"1/31/2024 13:05:09", "none"},         {"01/31/2024 13:05:09\n", "none"},
        {"02/30/2024 13:05:09", "none"},
    };
    for (const auto& [reply, expected] : cases) {
        DateTime time;
        EXPECT_EQ(TryParse(reply, time) ? time.ToString("HH:mm:ss") : "none", expected) << reply;
    }
}

TEST_F(TimeHelperTest, CountdownTexts) {
    // The columns are format, seconds, short text and full text. The short text drops leading zero
    // units but keeps inner ones, as in 1h0m5s. FormatHHMMss leaves whole days out, so 86405 shows
    // 5 seconds, while FormatMMss lets minutes pass 60. 59.9996 rounds up to a full minute, and
    // negative time counts as zero.
    const std::tuple<decltype(&FormatHMs), double, const char*, const char*> cases[] = {
        {FormatHHMMss, 3725, "01:02:05", "01:02:05"},
        {FormatHHMMss, 125, "02:05", "00:02:05"},
        {FormatHHMMss, 86405, "05", "00:00:05"},
        {FormatHHMMss, 59.9996, "01:00", "00:01:00"},
        {FormatHHMMss, -3, "", "00:00:00"},
        {FormatMMss, 3725, "62:05", "62:05"},
        {FormatMMss, 0, "", "00:00"},
        {FormatHHMMssMs, 5.25, "05:250", "00:00:05:250"},
        {FormatHHMMssMs, 0, "", "00:00:00:000"},
        {FormatDayHHMMss, 90061, "1 day 01:01:01", "1 day 01:01:01"},
        {FormatDayHHMMss, 172800, "2 days 00:00:00", "2 days 00:00:00"},
        {FormatDayHHMMss, 59, "00:59", "00:00:59"},
        {FormatDayHHMMss, 0, "", ""},
        {FormatHMs, 3605, "1h0m5s", "1h0m5s"},
        {FormatHMs, 5, "5s", "0h0m5s"},
        {FormatHMsFull, 61, "1 Minute 1 Second", "0 Hour 1 Minute 1 Second"},
        {FormatHMsFull, 7320, "2 Hours 2 Minutes ", "2 Hours 2 Minutes "},
    };
    for (const auto& [format, seconds, brief, full] : cases) {
        EXPECT_EQ(format(seconds, false), brief);
        EXPECT_EQ(format(seconds, true), full);
    }
}

TEST_F(TimeHelperTest, TheCalendar) {
    constexpr double kHour = 3600;
    const DateTime monday(2024, 12, 30, 10);
    EXPECT_EQ(GetSecondsTillMidNight(monday), 14 * kHour);
    // Today never counts as the next Monday: seven days less the 10 hours gone is 168 - 10 = 158.
    // The end of Monday, however, is still today's midnight, 14 hours away.
    EXPECT_EQ(GetSecondsTillDayOfWeek(DayOfWeek::Monday, monday), 158 * kHour);
    EXPECT_EQ(GetSecondsTillEndDayOfWeek(DayOfWeek::Monday, monday), 14 * kHour);
    EXPECT_EQ(GetSecondsTillEndDayOfWeek(DayOfWeek::Sunday, monday), 158 * kHour);
    EXPECT_EQ(GetStartTimeOfWeekDay(monday, DayOfWeek::Sunday), DateTime(2024, 12, 29));
    // Weeks run from Sunday to Saturday, and an end is the first moment after the period. The day
    // before is Sunday 29 December, whose Saturday is 4 January, so the end is 5 January at
    // midnight.
    EXPECT_EQ(GetEndTimeOfWeekDay(monday.AddDays(-1), DayOfWeek::Saturday), DateTime(2025, 1, 5));
    EXPECT_EQ(GetEndTimeOfMonth(monday), DateTime(2025, 1, 1));

    // 250 seconds hold 4 steps of 60 with 10 over. An interval of 0 gives no steps and returns the
    // passed time unchanged, so nothing is divided by zero.
    for (const auto [passed, interval, steps, rest] : {std::array{250, 60, 4, 10}, {0, 60, 0, 60}, {9, 0, 0, 9}}) {
        std::int64_t left = -1;
        EXPECT_EQ(CalcTimeStepsPassed(passed, interval, left), steps);
        EXPECT_EQ(left, rest);
    }
}

}  // namespace
}  // namespace Orvik
