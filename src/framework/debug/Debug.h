#pragma once

#include "engine/core/Log.h"
#include "framework/debug/TextOf.h"

/// The game's log. Unless `DevSetting::EnableLog` holds, a call formats nothing and writes nothing.
namespace Orvik::Common::Debug {

bool IsOn();

namespace Detail {

void Write(LogLevel level, std::string_view body, bool showTime = false);
void AppendToFile(std::string_view text, std::string_view fileName);

/// Wraps a text in a colour tag. No colour means yellow.
std::string Tint(std::string_view text, Color color);

template <class Items, class Describe>
void WriteItems(std::string_view heading, const Items& items, std::string_view separator, Describe describe) {
    if (!IsOn()) return;
    List<std::string> texts;
    for (const auto& item : items) texts.push_back(describe(item));
    Write(LogLevel::Info, std::string(heading) + "{" + Join(separator, texts) + "}");
}

}  // namespace Detail

/// With `showTime` the local time takes the place of the "[H]" mark.
void Log(const auto& message, bool showTime = false) {
    if (IsOn()) Detail::Write(LogLevel::Info, TextOf(message), showTime);
}

void Log(const auto& message, Color color) {
    if (IsOn()) Detail::Write(LogLevel::Info, Detail::Tint(TextOf(message), color));
}

void Log(const auto& title, const auto& message, Color color = Color::Clear()) {
    if (IsOn()) Detail::Write(LogLevel::Info, "<b>" + Detail::Tint(TextOf(title), color) + "</b> " + TextOf(message));
}

void LogWarning(const auto& message, bool showTime = false) {
    if (IsOn()) Detail::Write(LogLevel::Warning, TextOf(message), showTime);
}

void LogError(const auto& message, bool showTime = false) {
    if (IsOn()) Detail::Write(LogLevel::Error, TextOf(message), showTime);
}

void LogException(const std::exception& error, bool showTime = false);

/// The type and the listed fields of a record; nothing for an absent or empty one.
template <class T>
void LogJson(const T& record, Color color = Color::Clear()) {
    if constexpr (requires { *record; }) {
        if (record) LogJson(*record, color);
    } else if (IsOn()) {
        const std::string json = ToJsonText(record);
        if (json != "{}") Detail::Write(LogLevel::Info, Detail::Tint(FullTypeName(typeid(record)), color) + json);
    }
}

/// "{1, null, 3}".
void LogArray(const auto& array, std::string_view additionalText = {}) {
    Detail::WriteItems(additionalText, array, ", ", [](const auto& item) { return TextOf(item, "null"); });
}

/// "{1,,3}".
void LogList(const auto& list, std::string_view additionalText = {}) {
    Detail::WriteItems(additionalText, list, ",", [](const auto& item) { return TextOf(item); });
}

/// "{{a:1},{b:2}}".
void LogDictionary(const auto& dictionary, std::string_view additionalText = {}) {
    Detail::WriteItems(additionalText, dictionary, ",",
                       [](const auto& entry) { return "{" + TextOf(entry.first) + ":" + TextOf(entry.second) + "}"; });
}

/// Shows which of several things are absent: each leaves a gap.
void LogNull(const auto&... objects) {
    if (IsOn()) LogList(List<std::string>{TextOf(objects)...});
}

// These two are silent in every build.
void LogNewtonJson(const auto& /*record*/, Color = Color::Clear()) {}
inline void Assert(bool /*condition*/, std::string_view /*log*/) {}

/// Adds a line, with the time and the frame, to a file in the data folder.
void LogToFile(const auto& context, std::string_view fileName, bool /*deleteAfterQuit*/ = true) {
    if (IsOn()) Detail::AppendToFile(TextOf(context), fileName);
}

/// Replaces "<fileName>.txt" in the data folder, whether or not logging is on. Throws when it cannot.
void WriteFile(std::string_view content, std::string_view fileName);

void WriteJsonObject(const auto& record, std::string_view fileName) {
    WriteFile(ToJsonText(record), fileName);
}

}  // namespace Orvik::Common::Debug
