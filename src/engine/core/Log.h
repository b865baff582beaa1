#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's own log, which is always on.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static Event<LogLevel, std::string_view>& OnLine();

    /// Whether lines also go to the standard error stream. On at the start of a run.
    static void SetEcho(bool echo);
};

}  // namespace Engine
