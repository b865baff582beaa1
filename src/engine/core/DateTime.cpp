/*
 * Turns ticks into calendar fields and patterned text, and back. Reading and writing both split a
 * pattern with Tokenize: DateReader then consumes the text token by token and checks the gathered
 * parts in Finish, while Write makes one piece per token. Text that does not fit gives nothing,
 * but the constructors throw, so Finish checks the ranges before it builds a date.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/core/Strings.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last tick of the year 9999: one less than the midnight that begins 10000.
constexpr int64_t kMaxTicks =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDate(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

// The order matters: DaysInMonth is asked only once the year and month are known to be in range. A
// leap second, 60, is refused.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

/// A run of one pattern letter, or literal text when `letter` is 0.
struct Token {
    char letter;
    std::string_view text;
};

// The tokens are views into `pattern`, which must outlive them. "yyyy-M" gives the field yyyy, the
// literal "-" and the field M.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char first = pattern[0];
        size_t length = std::min(pattern.find_first_not_of(first), pattern.size());
        if (first == '\'') {
            tokens.push_back({0, pattern.substr(1, pattern.find('\'', 1) - 1)});
            // The two quotes are skipped along with the text: 'T' takes three characters. An
            // unclosed quote runs to the end of the pattern, and the cap keeps the cut within it.
            length = std::min(tokens.back().text.size() + 2, pattern.size());
        } else {
            const bool isField = std::string_view("yMdHhmsftz").find(first) != std::string_view::npos;
            tokens.push_back({isField ? first : '\0', pattern.substr(0, length)});
        }
        pattern.remove_prefix(length);
    }
    return tokens;
}

/// Consumes a text token by token, gathering the parts of a date.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_Rest(text) {}

    bool Read(const Token& token) {
        const size_t width = token.text.size();
        switch (token.letter) {
            case 'y': return Number(width, m_Year);
            case 'M': return Number(width, m_Month);
            case 'd': return Number(width, m_Day);
            case 'H': return Number(width, m_Hour);
            case 'h': return ClockFaceHour(width);
            case 'm': return Number(width, m_Minute);
            case 's': return Number(width, m_Second);
            case 'f': return Number(3, m_Millisecond);
            case 't': return Literal("AM") || (m_Afternoon = Literal("PM"));
            case 'z': return Offset();
            default: return Literal(token.text);
        }
    }

    std::optional<DateTime> Finish(TimeSpan localOffset) const {
        // ClockFaceHour has made 12 into 0, so 12 PM gives 0 + 12 = 12 and 12 AM stays 0. An hour
        // read with H as 17 is left alone.
        const int hour = m_Afternoon && m_Hour < 12 ? m_Hour + 12 : m_Hour;
        if (!m_Rest.empty() || !Exists(m_Year, m_Month, m_Day, hour, m_Minute, m_Second)) return std::nullopt;
        const DateTime written =
            DateTime(m_Year, m_Month, m_Day, hour, m_Minute, m_Second).AddMilliseconds(m_Millisecond);
        // With a localOffset of one hour, 12:00+02:00 becomes 11:00. The shift can leave the
        // calendar, hence the range check before the throwing constructor.
        const int64_t ticks = written.Ticks() + (m_Offset ? (localOffset - *m_Offset).Ticks() : 0);
        if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
        return DateTime(ticks);
    }

private:
    bool Literal(std::string_view text) {
        if (!EqualsIgnoreCase(m_Rest.substr(0, text.size()), text)) return false;
        m_Rest.remove_prefix(text.size());
        return true;
    }

    /// A single pattern letter takes one digit or two.
    bool Number(size_t width, int& value) {
        // Width 1 takes "7" or "12", width 2 exactly two digits and width 4 exactly four. Further
        // digits stay in m_Rest for the next token.
        const size_t digits =
            std::min({m_Rest.find_first_not_of("0123456789"), m_Rest.size(), std::max<size_t>(width, 2)});
        if (digits < width) return false;
        value = ParseInt(m_Rest.substr(0, digits)).value_or(-1);
        m_Rest.remove_prefix(digits);
        return true;
    }

    bool ClockFaceHour(size_t width) {
        if (!Number(width, m_Hour) || m_Hour > 12) return false;
        m_Hour %= 12;
        return true;
    }

    bool Offset() {
        const bool behind = Literal("-");
        int hours = 0;
        int minutes = 0;
        if (!(behind || Literal("+")) || !Number(1, hours) || !Literal(":") || !Number(2, minutes)) return false;
        // The sign covers the minutes too: -05:30 is -330 minutes, not -270.
        m_Offset = TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
        return hours <= 14 && minutes < 60;
    }

    std::string_view m_Rest;
    // Parts that the pattern lacks keep these values, so a time alone falls on the first day of
    // year 1.
    int m_Year = 1, m_Month = 1, m_Day = 1, m_Hour = 0, m_Minute = 0, m_Second = 0, m_Millisecond = 0;
    bool m_Afternoon = false;
    // Empty when no offset was read; an offset of zero still shifts the time by localOffset.
    std::optional<TimeSpan> m_Offset;
};

std::string Write(DateTime time, const Token& token) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.text.size()); };
    switch (token.letter) {
        case 'y': return padded(time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Hour 0 gives 12, 12 gives 12 and 13 gives 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return fmt::format("{:03}", time.Millisecond());
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        default: return std::string(token.text);
    }
}

}  // namespace

DateTime::DateTime(int64_t ticks) : m_Ticks(ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("Date out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) throw std::out_of_range("No such date");
    const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
    m_Ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // Finish refuses leftover text, so a short pattern cannot accept the start of a longer text: "
    // H:mm" on " 17:04:09" leaves ":09" and fails.
    for (const std::string date : {"M/d/yyyy", "yyyy-M-d"}) {
        for (const char* time : {" h:mm:ss tt", " H:mm:ss", "'T'H:mm:ss", " h:mm tt", " H:mm", ""}) {
            if (const auto parsed = ParseExact(trimmed, date + time)) return parsed;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, TimeSpan localOffset) {
    DateReader reader(text);
    for (const Token& token : Tokenize(pattern)) {
        if (!reader.Read(token)) return std::nullopt;
    }
    return reader.Finish(localOffset);
}

std::string DateTime::ToString() const {
    return ToString("M/d/yyyy h:mm:ss tt");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokenize(pattern)) text += Write(*this, token);
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// Day 0 gives 1, Monday, and day 6 gives 7 % 7 = 0, Sunday.
DayOfWeek DateTime::DayOfWeek() const {
    // The year 1 began on a Monday.
    return static_cast<Engine::DayOfWeek>((m_Ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
    // Months count from 0 here so that division splits them: January 2024 plus 1 is 24289, which
    // gives 2024 and February. 31 January then becomes the 29th, and going back a month gives 29
    // January, not the 31st.
    const int total = Year() * 12 + Month() - 1 + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // TimeOfDay is added back because the constructor takes whole seconds only.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

}  // namespace Engine
