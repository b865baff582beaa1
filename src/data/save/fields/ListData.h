#pragma once

#include "data/save/FunData.h"
#include "framework/storage/JsonHelper.h"

namespace Orvik::Pattern::Data {

/// A saved list of numbers or records, stored as a JSON array. Text that is unreadable loads as an empty list, so
/// an owner that needs a certain length must pad it.
template <class T>
class ListData : public FunData {
public:
    explicit ListData(int id, List<T> defaultValues = {}, std::string alias = {})
        : FunData(id, std::move(alias)), mValues(DeepCopy(defaultValues)), mDefaultValues(std::move(defaultValues)) {}

    const List<T>& Values() const { return mValues; }
    int Count() const { return mValues.Count(); }
    const T& operator[](int index) const { return mValues[index]; }
    bool Contain(const T& value) const { return mValues.Contains(value); }

    /// For changes in place, which are saved only after MarkChange.
    List<T>& GetValues() { return mValues; }
    void MarkChange() { mChanged = true; }

    void SetValues(List<T> values) { Edit() = std::move(values); }
    void Set(int index, T value) { Edit()[index] = std::move(value); }
    void Add(T value) { Edit().push_back(std::move(value)); }
    void AddRange(const List<T>& values) { Edit().Append(values); }
    void Insert(int index, T value) { Edit().InsertAt(index, std::move(value)); }
    void Replace(T newValue, const T& oldValue) { Set(mValues.IndexOf(oldValue), std::move(newValue)); }
    void Remove(const T& value) { Edit().Remove(value); }
    void RemoveAt(int index) { Edit().RemoveAt(index); }
    void Clear() { Edit().clear(); }
    void Sort() { std::ranges::sort(Edit()); }
    void Reverse() { std::ranges::reverse(Edit()); }

    /// A change only when something is removed.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (mValues.RemoveIf(predicate) > 0) MarkChange();
    }

    void Load(std::string_view baseKey, const std::string& saverIdString) override {
        FunData::Load(baseKey, saverIdString);
        Read();
    }

    void Reload() override {
        FunData::Reload();
        Read();
    }

    void Reset() override { SetValues(DeepCopy(mDefaultValues)); }

    bool Stage() override {
        if (mChanged) SetStringValue(JsonHelper::ToJson(mValues));
        return std::exchange(mChanged, false);
    }

    bool Cleanable() const override { return false; }

private:
    List<T>& Edit() {
        MarkChange();
        return mValues;
    }

    void Read() {
        mChanged = false;
        const std::string text = GetStringValue().value_or("");
        mValues = text.empty() ? DeepCopy(mDefaultValues) : JsonHelper::ToList<T>(text).value_or(List<T>());
        if constexpr (requires(T record) { record.get(); }) mValues.RemoveIf(std::logical_not());
    }

    List<T> mValues;
    List<T> mDefaultValues;
    bool mChanged = false;
};

}  // namespace Orvik::Pattern::Data
