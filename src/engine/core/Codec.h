#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Shared.h"

namespace Engine {

/// How a type is read, written and cloned. A record needs only its field list. One with a form of its own adds
/// `void Read(const Reader&)`, and `Json Write() const` if it is ever stored; `void OnRead()` runs after a read.
template <class T>
struct Codec {
    static void Read(const Reader& reader, T& value) {
        if constexpr (requires { value.Read(reader); }) {
            value.Read(reader);
        } else {
            static_assert(Described<T>, "This type needs a Describe, a Read or a Codec");
            FieldsOf<T>().Read(reader, &value);
        }
        if constexpr (requires { value.OnRead(); }) value.OnRead();
    }

    static Json Write(const T& value, JsonMode mode) {
        if constexpr (requires { value.Write(); }) {
            return value.Write();
        } else {
            return FieldsOf<T>().Write(&value, mode);
        }
    }

    static void Clone(const T& from, T& to, const CloneMap& copies) {
        if constexpr (Described<T>) {
            FieldsOf<T>().Clone(&from, &to, copies);
            if constexpr (requires { to.OnRead(); }) to.OnRead();
        } else {
            to = from;
        }
    }
};

/// The base of codecs for types that hold no links.
template <class T>
struct ClonedByCopy {
    static void Clone(const T& from, T& to, const CloneMap&) { to = from; }
};

template <class T>
    requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string>
struct Codec<T> : ClonedByCopy<T> {
    static void Read(const Reader& reader, T& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_same_v<T, bool>) {
            value = reader.Bool();
        } else if constexpr (std::is_integral_v<T>) {
            constexpr auto kHighest = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
            value = static_cast<T>(reader.Integer(Limits::min(), kHighest));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(std::clamp<double>(reader.Number(), Limits::lowest(), Limits::max()));
        } else {
            value = reader.Text();
        }
    }

    static Json Write(const T& value, JsonMode) { return value; }
};

/// Read as a name or a number, and written as a number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : ClonedByCopy<T> {
    static void Read(const Reader& reader, T& value) { value = static_cast<T>(reader.EnumValue(Enumerators<T>())); }
    static Json Write(T value, JsonMode) { return static_cast<int>(value); }
};

template <>
struct Codec<Json> : ClonedByCopy<Json> {
    static void Read(const Reader& reader, Json& value) { value = reader.Value(); }
    static Json Write(const Json& value, JsonMode) { return value; }
};

template <class T>
struct Codec<List<T>> {
    static void Read(const Reader& reader, List<T>& list) {
        list.clear();
        for (int i = 0; i < reader.ArraySize(); ++i) list.push_back(reader.Item(i).As<T>());
    }

    static Json Write(const List<T>& list, JsonMode mode) {
        Json array = Json::MakeArray();
        for (const T& item : list) array.Push(Codec<T>::Write(item, mode));
        return array;
    }

    static void Clone(const List<T>& from, List<T>& to, const CloneMap& copies) {
        to.clear();
        for (const T& item : from) {
            T copy{};
            Codec<T>::Clone(item, copy, copies);
            to.push_back(std::move(copy));
        }
    }
};

/// An object. Keys are texts, numbers or enumerators.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static void Read(const Reader& reader, Map& map) {
        map.clear();
        for (const std::string& key : reader.Keys()) reader.Member(key).Into(map[ReadKey(reader, key)]);
    }

    static Json Write(const Map& map, JsonMode mode) {
        Json object = Json::MakeObject();
        for (const auto& [key, value] : map) {
            const Json name = Codec<Key>::Write(key, mode);
            object.Set(name.IsText() ? name.AsText() : name.Dump(), Codec<Value>::Write(value, mode));
        }
        return object;
    }

    static void Clone(const Map& from, Map& to, const CloneMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) Codec<Value>::Clone(value, to[key], copies);
    }

private:
    static Key ReadKey(const Reader& reader, const std::string& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            const Json name = Json::TryParse(key).value_or(key);
            return Reader(name, reader.Context()).As<Key>();
        }
    }
};

/// For members whose absence means something else than an empty value.
template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) { value = reader.As<T>(); }

    static Json Write(const std::optional<T>& value, JsonMode mode) {
        if (value) return Codec<T>::Write(*value, mode);
        return mode == JsonMode::Full ? Codec<T>::Write(T{}, mode) : Json();
    }

    static void Clone(const std::optional<T>& from, std::optional<T>& to, const CloneMap& copies) {
        to = from;
        if (from) Codec<T>::Clone(*from, *to, copies);
    }
};

/// A record that belongs to its holder: a clone of the holder gets a copy of it.
template <class T>
struct Codec<Shared<T>> {
    static void Read(const Reader& reader, Shared<T>& value) {
        value = MakeShared<T>();
        reader.Into(*value);
    }

    static Json Write(const Shared<T>& value, JsonMode mode) { return value ? Codec<T>::Write(*value, mode) : Json(); }

    static void Clone(const Shared<T>& from, Shared<T>& to, const CloneMap& copies) {
        to = from ? MakeShared<T>() : nullptr;
        if (from) Codec<T>::Clone(*from, *to, copies);
    }
};

template <class T>
std::string ToJsonText(const T& value, JsonMode mode = JsonMode::Full) {
    return Codec<T>::Write(value, mode).Dump();
}

/// Reads stored text: unknown members are ignored, and absent ones keep their defaults. Malformed text, or a member
/// of the wrong type, gives nothing, and the reason in `problem`.
template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* problem = nullptr) {
    try {
        const Json json = Json::Parse(text);
        if (json.IsNull()) throw ContentError("the text holds no value");
        return Reader(json, {.source = "stored text", .strict = false}).As<T>();
    } catch (const ContentError& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

/// A copy of the listed fields that shares no record with the original.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    Codec<T>::Clone(original, copy, {});
    return copy;
}

}  // namespace Engine
