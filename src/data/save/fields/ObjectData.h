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
        : FunData(id, std::move(alias)), mDefaultValue(std::move(defaultValue)) {}

    /// The default record while there is none.
    T& Value() { return mValue ? *mValue : mValue.emplace(mDefaultValue); }
    const T& Value() const { return mValue ? *mValue : mDefaultValue; }

    /// A record that compares equal to the present one is ignored.
    void SetValue(std::optional<T> value) {
        if (Equal(value, mValue)) return;
        mCompareValue = mValue = std::move(value);
        mChanged = true;
    }

    void Load(std::string_view baseKey, const std::string& saverIdString) override {
        FunData::Load(baseKey, saverIdString);
        Read();
    }

    void Reload() override {
        FunData::Reload();
        Read();
    }

    void Reset() override { SetValue(mDefaultValue); }

    /// For a change made in place that `CompareTo` cannot see.
    void MarkChange() { mChanged = true; }

    bool Stage() override {
        if (!mChanged && Equal(mValue, mCompareValue)) return false;
        SetStringValue(mValue ? ToJsonText(*mValue) : "");
        mCompareValue = mValue;
        mChanged = false;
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
        mValue = text.empty() ? mDefaultValue : FromJsonText<T>(text, &problem).value_or(mDefaultValue);
        if (!problem.empty()) Log::Error(fmt::format("can not parse key {} with value {}: {}", Key(), text, problem));
        mCompareValue.reset();
        mChanged = false;
    }

    std::optional<T> mValue;
    std::optional<T> mCompareValue;
    T mDefaultValue;
    bool mChanged = false;
};

}  // namespace Orvik::Pattern::Data
