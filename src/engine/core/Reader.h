#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace Engine {

class SceneObject;

template <class T>
struct Codec;

/// Where a document comes from, and how to treat it.
struct ReadContext {
    /// The file, for reports.
    std::string source;

    /// Assets are strict: an unknown member is an error. Stored text is not, as other versions write it too.
    bool strict = true;

    /// Links are looked up from `holder`, no further out than `scope`.
    SceneObject* holder = nullptr;
    SceneObject* scope = nullptr;
};

/// A JSON value together with its place in its file. Whatever has the wrong shape throws a ContentError that
/// names both. A Reader must not outlive the one that it came from.
class Reader {
public:
    Reader(const Json& value, const ReadContext& context) : m_Value(value), m_Context(context) {}

    const Json& Value() const { return m_Value; }
    const ReadContext& Context() const { return m_Context; }

    /// A member of an object; a null value when absent.
    Reader Member(std::string_view key) const;

    /// An item of an array, or a member of an object, by position.
    Reader Item(int index) const;

    int ArraySize() const;
    const std::vector<std::string>& Keys() const;

    bool Bool() const;
    double Number() const;
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    const std::string& Text() const;

    /// A name or a number.
    int EnumValue(const List<Enumerator>& enumerators) const;

    /// An array of exactly that many numbers.
    void Floats(std::span<float> values) const;

    /// Leaves `value` as it is when this is null.
    template <class T>
    void Into(T& value) const {
        if (!m_Value.IsNull()) Codec<T>::Read(*this, value);
    }

    template <class T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }

    /// For hand-read objects: fails on any other member.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Reader(const Json& value, const Reader& parent, std::string_view key, int index)
        : m_Value(value), m_Context(parent.m_Context), m_Parent(&parent), m_Key(key), m_Index(index) {}

    std::string FieldPath() const;

    const Json& m_Value;
    const ReadContext& m_Context;
    const Reader* m_Parent = nullptr;
    std::string_view m_Key;
    int m_Index = -1;
};

}  // namespace Engine
