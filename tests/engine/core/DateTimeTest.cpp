/*
 * Checks calendar arithmetic, then the conversion between times and text, first in the default
 * form and then by exact pattern. Arithmetic that leaves the supported range throws, while text
 * that can't be read gives an empty result.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(DateTime, KnowsTheCalendar) {
    // From 1/1/0001 to 1970 are 719162 days of 864'000'000'000 ticks each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 3, 10).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // February has no day 31, so the day drops to the month's last.
    EXPECT_EQ(DateTime(2024, 1, 31, 8, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(1e300), std::out_of_range);
}

TEST(DateTime, TextGoesBothWays) {
    const std::pair<DateTime, const char*> cases[] = {{{2024, 3, 7, 17, 4, 9}, "3/7/2024 5:04:09 PM"},
                                                      {{2024, 12, 25, 12, 0, 0}, "12/25/2024 12:00:00 PM"},
                                                      {{}, "1/1/0001 12:00:00 AM"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(DateTime::Parse(text), time);
    }
    EXPECT_EQ(cases[0].first.AddSeconds(0.05).ToString("MM'_'dd'_'yyyy_HH'_'mm'_'ss.fff"), "03_07_2024_17_04_09.050");
    for (const char* bad : {"", "soon", "2/30/2024", "3/7/2024 25:00:00"}) EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, ExactPatternsAreStrict) {
    // Without tt the hour counts as morning, so 12:30 becomes 0:30.
    EXPECT_EQ(DateTime::ParseExact("01/31/2024 12:30", "MM/dd/yyyy hh:mm"), DateTime(2024, 1, 31, 0, 30));
    // 1:30 PM at +07:00 is 6:30 in UTC, which is 7:30 at the one-hour offset passed in.
    EXPECT_EQ(DateTime::ParseExact("01/31/2024 01:30 PM +07:00", "MM/dd/yyyy hh:mm tt zzz", TimeSpan::FromHours(1)),
              DateTime(2024, 1, 31, 7, 30));
    for (const char* bad : {"01/31/2024 13:30", "1/31/2024 11:30", "01/31/2024 11:30\n"}) {
        EXPECT_FALSE(DateTime::ParseExact(bad, "MM/dd/yyyy hh:mm")) << bad;
    }
}
