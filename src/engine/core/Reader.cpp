/*
 * Each step down a JSON document makes a child Reader that points back at its parent. The
 * accessors check a value's shape before handing it out and call Fail when it is wrong. Only then
 * does FieldPath climb the parents to spell out the place, so a successful read builds no path.
 */
#include "engine/core/Reader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Codec.h"

namespace Engine {

// The result keeps a view of `key`, whose characters must outlive it.
Reader Reader::Member(std::string_view key) const {
    return {m_Value[key], *this, key, -1};
}

Reader Reader::Item(int index) const {
    // Passes the member's name on, so that a failure reads "size.x" and not "size[0]".
    if (m_Value.IsObject()) return {m_Value[index], *this, m_Value.Keys().at(index), -1};
    return {m_Value[index], *this, {}, index};
}

int Reader::ArraySize() const {
    if (!m_Value.IsArray()) Fail("expected an array");
    return m_Value.Count();
}

const std::vector<std::string>& Reader::Keys() const {
    if (!m_Value.IsObject()) Fail("expected an object");
    return m_Value.Keys();
}

bool Reader::Bool() const {
    if (!m_Value.IsBool()) Fail("expected true or false");
    return m_Value.AsBool();
}

double Reader::Number() const {
    if (!m_Value.IsNumber()) Fail("expected a number");
    return m_Value.AsNumber();
}

std::int64_t Reader::Integer(std::int64_t lowest, std::int64_t highest) const {
    std::int64_t value = m_Value.AsInteger();
    // A stored integer avoids double, which cannot hold every whole number above 2^53. Otherwise
    // 2.7 fails when strict and becomes 2 when not.
    if (!m_Value.IsInteger()) {
        const double whole = std::trunc(Number());
        if (m_Context.strict && whole != Number()) Fail("expected a whole number");
        // Negated so that NaN fails too; below 9e18 the cast cannot overflow.
        if (!(std::abs(whole) < 9e18)) Fail("the number is out of range");
        value = static_cast<std::int64_t>(whole);
    }
    if (value < lowest || value > highest) Fail("the number is out of range");
    return value;
}

const std::string& Reader::Text() const {
    if (!m_Value.IsText()) Fail("expected a text");
    return m_Value.AsText();
}

int Reader::EnumValue(const List<Enumerator>& enumerators) const {
    // Null gives 0, and a number is not checked against the enumerators.
    if (!m_Value.IsText()) return As<int>();
    if (const auto value = Detail::ValueOf(enumerators, Text())) return *value;

    std::string names;
    for (const Enumerator& enumerator : enumerators) names += fmt::format(" {}", enumerator.name);
    Fail(fmt::format("\"{}\" is none of{}", Text(), names));
}

void Reader::Floats(std::span<float> values) const {
    if (!m_Value.IsArray() || m_Value.Items().size() != values.size()) {
        Fail(fmt::format("expected {} numbers", values.size()));
    }
    // A null item leaves its float unchanged.
    for (int i = 0; i < m_Value.Count(); ++i) Item(i).Into(values[i]);
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        // Fails through the member, so that the path ends in the unknown field.
        if (std::ranges::find(keys, key) == keys.end()) Member(key).Fail("unknown field");
    }
}

void Reader::Fail(std::string_view problem) const {
    const std::string field = FieldPath();
    throw ContentError(fmt::format("{}: {}{}{}", m_Context.source, field, field.empty() ? "" : ": ", problem));
}

// Recurses to the root, which adds nothing: "items", then "items[2]", then "items[2].name".
std::string Reader::FieldPath() const {
    if (!m_Parent) return {};
    const std::string outer = m_Parent->FieldPath();
    if (m_Index >= 0) return fmt::format("{}[{}]", outer, m_Index);
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", m_Key);
}

}  // namespace Engine
