#pragma once

#include "engine/core/Strings.h"
#include "framework/Namespaces.h"

namespace Orvik::Pattern::DataBasic {

/// Small values by name, scrambled, and kept together under one preference key.
class PlayerPrefsSaver {
public:
    static constexpr std::string_view KEY = "cdnxfmqaf";
    static constexpr bool ENCRYPT = true;

    struct KeyValue {
        static void Describe(Fields<KeyValue>& fields);

        std::string k;
        std::string v;
    };

    struct ListKeyValue {
        static void Describe(Fields<ListKeyValue>& fields);

        List<KeyValue> data;
    };

    /// The stored form of a vector.
    struct Vector3Parse {
        static void Describe(Fields<Vector3Parse>& fields);

        std::string ToString() const { return Format("{0}:{1}:{2}", x, y, z); }

        float x = 0;
        float y = 0;
        float z = 0;
    };

    /// Reads the stored list. One that is damaged is reported, and starts empty.
    PlayerPrefsSaver();

    static PlayerPrefsSaver& Instance();

    /// Takes a number, a text, a bool or a vector.
    template <class T>
    static void Set(std::string_view key, const T& value) {
        SetFinal(Scramble(key), Scramble(TextOf(value)));
    }

    template <class T>
    static void Set(int index, const T& value) {
        SetAt(index, Scramble(TextOf(value)));
    }

    /// These take keys and values as they are stored.
    static void SetFinal(std::string finalKey, std::string finalValue);
    static int FindIndex(std::string_view finalKey);

    /// A value that is missing or unreadable gives the default.
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static float GetNumber(std::string_view key, float defaultValue = 0);
    static bool GetBoolean(std::string_view key, bool defaultValue = false);
    static Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});
    static Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the list if it has changed. After a failure, the next call tries again.
    static void SaveAll();

private:
    template <class T>
    static std::string TextOf(const T& value) {
        return ToText(value);
    }
    static std::string TextOf(const Vec3& value) { return ToJsonText(Vector3Parse{value.x, value.y, value.z}); }
    static std::string TextOf(const Vec2& value) { return TextOf(Vec3(value, 0)); }

    static std::string Scramble(std::string_view text);
    static void SetAt(int index, std::string finalValue);

    ListKeyValue listKeyValue;
    bool isChanged = false;
};

}  // namespace Orvik::Pattern::DataBasic
