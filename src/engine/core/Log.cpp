/*
 * Writes a line to standard error if echo is on, and raises it to the listeners either way. The
 * listeners and the echo flag share one PerRun state.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace Engine {

namespace {

struct LogState {
    Event<LogLevel, std::string_view> onLine;
    bool echo = true;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Indexed by level, so the order must follow LogLevel.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    if (PerRun<LogState>().echo) {
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text).c_str(), stderr);
    }
    OnLine().Raise(level, text);
}

Event<LogLevel, std::string_view>& Log::OnLine() {
    return PerRun<LogState>().onLine;
}

void Log::SetEcho(bool echo) {
    PerRun<LogState>().echo = echo;
}

}  // namespace Engine
