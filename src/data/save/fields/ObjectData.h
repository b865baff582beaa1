#pragma once

#include "data/save/FunData.h"
#include "engine/core/Log.h"

namespace Orvik::Pattern::Data {

/// A saved record, stored as a JSON object. Its owner may change it in place: a save writes it whenever its
/// `CompareTo` tells it from the copy that was last written.
template <class T>
class ObjectData : public FunData {
public:
    explicit ObjectData(int id, T defaultValue = {}, std::string alias = {})
        : FunData(id, std::move(alias)), m_DefaultValue(std::move(defaultValue)) {}

    /// The default record while there is none.
    T& Value() { return m_Value ? *m_Value : m_Value.emplace(m_DefaultValue); }
    const T& Value() const { return m_Value ? *m_Value : m_DefaultValue; }

    /// A record that compares equal to the present one is ignored.
    void SetValue(std::optional<T> value) {
        if (Equal(value, m_Value)) return;
        m_CompareValue = m_Value = std::move(value);
        m_Changed = true;
    }

    void Load(std::string_view baseKey, const std::string& saverIdString) override {
        FunData::Load(baseKey, saverIdString);
        Read();
    }

    void Reload() override {
        FunData::Reload();
        Read();
    }

    void Reset() override { SetValue(m_DefaultValue); }

    bool Stage() override {
        if (!m_Changed && Equal(m_Value, m_CompareValue)) return false;
        SetStringValue(m_Value ? ToJsonText(*m_Value) : "");
        m_CompareValue = m_Value;
        m_Changed = false;
        return true;
    }

    bool Cleanable() const override { return false; }

private:
    static bool Equal(const std::optional<T>& a, const std::optional<T>& b) {
        return a && b ? a->CompareTo(*b) == 0 : !a && !b;
    }

    /// With no copy to compare with, the next save writes the record, and so mends text that was unreadable.
    void Read() {
        const std::string text = GetStringValue().value_or("");
        std::string problem;
        m_Value = text.empty() ? m_DefaultValue : FromJsonText<T>(text, &problem).value_or(m_DefaultValue);
        if (!problem.empty()) Log::Error(fmt::format("can not parse key {} with value {}: {}", Key(), text, problem));
        m_CompareValue.reset();
        m_Changed = false;
    }

    std::optional<T> m_Value;
    std::optional<T> m_CompareValue;
    T m_DefaultValue;
    bool m_Changed = false;
};

}  // namespace Orvik::Pattern::Data
