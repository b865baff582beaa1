#pragma once

#include "engine/platform/Preferences.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/PlayerPrefCustom.h"

namespace Orvik::Common {

/// A list kept under one preference key. Changes stay in memory until `SaveChange`.
template <class T>
class PlayerPrefList : public PlayerPrefCustom {
public:
    /// With nothing readable stored, it works on the default list itself, or on an empty one.
    explicit PlayerPrefList(std::string key, Shared<List<T>> defaultValues = nullptr)
        : PlayerPrefCustom(std::move(key)) {
        std::optional<List<T>> stored;
        if (Preferences::HasKey(Key())) stored = JsonHelper::ToList<T>(Preferences::GetString(Key()));
        SetValues(stored ? MakeShared<List<T>>(std::move(*stored)) : defaultValues);
    }

    // Plain access, which does not call `onUpdated`.
    List<T>& Values() { return *m_Values; }
    void SetValues(Shared<List<T>> values) { m_Values = values ? values : MakeShared<List<T>>(); }
    T& operator[](int index) { return Values()[index]; }
    bool Contain(const T& value) const { return m_Values->Contains(value); }

    void Add(T value) {
        Values().push_back(std::move(value));
        onUpdated.Raise();
    }

    void AddRange(const List<T>& values) {
        Values().Append(values);
        onUpdated.Raise();
    }

    void Remove(const T& value) {
        Values().Remove(value);
        onUpdated.Raise();
    }

    void RemoveAt(int index) {
        Values().RemoveAt(index);
        onUpdated.Raise();
    }

    /// Stores the list, and flushes the preferences to disk.
    void SaveChange() {
        Preferences::SetString(Key(), JsonHelper::ToJson(Values()));
        Preferences::Flush();
    }

private:
    Shared<List<T>> m_Values;
};

}  // namespace Orvik::Common
