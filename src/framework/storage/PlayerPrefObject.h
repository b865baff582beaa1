#pragma once

#include "engine/platform/Preferences.h"
#include "framework/debug/Debug.h"
#include "framework/storage/PlayerPrefCustom.h"

namespace Orvik::Common {

/// A record kept as JSON under one preference key. T is a plain record, or a `Shared` one that may be none.
/// Members that are zero, false or absent are not stored, so they must start out that way.
template <class T>
class PlayerPrefObject : public PlayerPrefCustom {
public:
    /// Stored text that cannot be read is logged, and gives the default.
    explicit PlayerPrefObject(std::string key, T defaultValue = {})
        : PlayerPrefCustom(std::move(key)), m_Value(std::move(defaultValue)) {
        const std::string text = Preferences::GetString(Key());
        if (text.empty()) return;

        std::string problem;
        if (std::optional<T> stored = FromJsonText<T>(text, &problem)) {
            m_Value = std::move(*stored);
        } else {
            Debug::LogError("Preference " + Key() + " is unreadable: " + problem);
        }
    }

    const T& Value() const { return m_Value; }

    /// Always stores, and always calls `onUpdated`.
    void SetValue(T value) {
        m_Value = std::move(value);
        Preferences::SetString(Key(), ToString());
        onUpdated.Raise();
    }

    /// The stored form; empty for none.
    std::string ToString() const {
        const Json json = Codec<T>::Write(m_Value, JsonMode::OmitDefaults);
        return json.IsNull() ? "" : json.Dump();
    }

private:
    T m_Value;
};

}  // namespace Orvik::Common
