#include "framework/time/TimeHelper.h"

namespace Orvik::Common::TimeHelper {

namespace {

TimeSpan SpanOf(double seconds) {
    return seconds > 0 ? TimeSpan::FromSeconds(seconds) : TimeSpan();
}

/// "1 Minute" or "5 Minutes".
std::string InWords(int count, std::string_view singular, std::string_view plural) {
    return std::to_string(count).append(count < 2 ? singular : plural);
}

}  // namespace

std::string FormatHHMMss(double seconds, bool showFull) {
    const TimeSpan span = SpanOf(seconds);
    if (showFull || span.Hours() > 0)
        return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return FormatMMss(seconds);
}

std::string FormatMMss(double seconds, bool showFull) {
    const TimeSpan span = SpanOf(seconds);
    const int minutes = span.Hours() * 60 + span.Minutes();
    if (showFull || minutes > 0) return fmt::format("{:02}:{:02}", minutes, span.Seconds());
    return seconds > 0 ? fmt::format("{:02}", span.Seconds()) : "";
}

std::string FormatHHMMssMs(double seconds, bool showFull) {
    const std::string clock = FormatHHMMss(seconds, showFull);
    return clock.empty() ? "" : fmt::format("{}:{:03}", clock, SpanOf(seconds).Milliseconds());
}

std::string FormatDayHHMMss(double seconds, bool showFull) {
    if (!(seconds > 0)) return "";
    const TimeSpan span = SpanOf(seconds);
    if (span.Days() > 0) return InWords(span.Days(), " day", " days") + " " + FormatHHMMss(seconds, true);
    return showFull || span.Hours() > 0 ? FormatHHMMss(seconds, true) : FormatMMss(seconds, true);
}

std::string FormatHMs(double seconds, bool showFull) {
    if (!(seconds > 0)) return "";
    const TimeSpan span = SpanOf(seconds);
    std::string text = showFull || span.Hours() > 0 ? fmt::format("{}h", span.Hours()) : "";
    if (!text.empty() || span.Minutes() > 0) text += fmt::format("{}m", span.Minutes());
    return text + fmt::format("{}s", span.Seconds());
}

std::string FormatHMsFull(double seconds, bool showFull) {
    if (!(seconds > 0)) return "";
    const TimeSpan span = SpanOf(seconds);
    std::string text = showFull || span.Hours() > 0 ? InWords(span.Hours(), " Hour ", " Hours ") : "";
    if (span.Minutes() > 0) text += InWords(span.Minutes(), " Minute ", " Minutes ");
    if (span.Seconds() > 0) text += InWords(span.Seconds(), " Second", " Seconds");
    return text;
}

}  // namespace Orvik::Common::TimeHelper
