#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value. Objects keep their members in order.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, Double, Text, Array, Object };

    Json() = default;
    Json(bool value) : m_Kind(Kind::Bool), m_Integer(value) {}
    Json(std::integral auto value) : m_Kind(Kind::Integer), m_Integer(static_cast<std::int64_t>(value)) {}
    Json(float value) : m_Kind(Kind::Float), m_Real(value) {}
    Json(double value) : m_Kind(Kind::Double), m_Real(value) {}
    Json(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json MakeArray() { return Json(Kind::Array); }
    static Json MakeObject() { return Json(Kind::Object); }

    /// Allows comments. Throws ContentError, with the line and column, when the text is malformed.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Compact, with the shortest digits that read back as the same number.
    std::string Dump() const;

    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInteger() const { return m_Kind == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || m_Kind == Kind::Float || m_Kind == Kind::Double; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    // A value of another kind reads as false, zero or empty.
    bool AsBool() const { return IsBool() && m_Integer != 0; }
    std::int64_t AsInteger() const { return IsInteger() ? m_Integer : 0; }
    double AsNumber() const { return IsInteger() ? static_cast<double>(m_Integer) : m_Real; }
    const std::string& AsText() const { return m_Text; }

    /// The items of an array, or the values of an object.
    const std::vector<Json>& Items() const { return m_Items; }
    std::vector<Json>& Items() { return m_Items; }
    const std::vector<std::string>& Keys() const { return m_Keys; }
    int Count() const { return static_cast<int>(m_Items.size()); }

    /// Null when the member is absent.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// An absent member or item reads as a null value.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;

    /// Makes this an object, and adds or replaces a member.
    Json& Set(std::string_view key, Json value);

    /// Makes this an array, and appends an item.
    Json& Push(Json value);

    /// Removes a member and hands it over; a null value when it is absent.
    Json Take(std::string_view key);

    bool operator==(const Json&) const = default;

private:
    explicit Json(Kind kind) : m_Kind(kind) {}

    void DumpTo(std::string& out) const;

    Kind m_Kind = Kind::Null;
    std::int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<std::string> m_Keys;
    std::vector<Json> m_Items;
};

}  // namespace Engine
