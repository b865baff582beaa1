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
        : FunData(id, std::move(alias)), m_Values(DeepCopy(defaultValues)), m_DefaultValues(std::move(defaultValues)) {}

    const List<T>& Values() const { return m_Values; }
    int Count() const { return m_Values.Count(); }
    const T& operator[](int index) const { return m_Values[index]; }
    bool Contain(const T& value) const { return m_Values.Contains(value); }

    /// For changes in place, which are saved only after MarkChange.
    List<T>& GetValues() { return m_Values; }
    void MarkChange() { m_Changed = true; }

    void SetValues(List<T> values) { Edit() = std::move(values); }
    void Set(int index, T value) { Edit()[index] = std::move(value); }
    void Add(T value) { Edit().push_back(std::move(value)); }
    void AddRange(const List<T>& values) { Edit().Append(values); }
    void Insert(int index, T value) { Edit().InsertAt(index, std::move(value)); }
    void Replace(T newValue, const T& oldValue) { Set(m_Values.IndexOf(oldValue), std::move(newValue)); }
    void Remove(const T& value) { Edit().Remove(value); }
    void RemoveAt(int index) { Edit().RemoveAt(index); }
    void Clear() { Edit().clear(); }
    void Sort() { std::ranges::sort(Edit()); }
    void Reverse() { std::ranges::reverse(Edit()); }

    /// A change only when something is removed.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (m_Values.RemoveIf(predicate) > 0) MarkChange();
    }

    void Load(std::string_view baseKey, const std::string& saverIdString) override {
        FunData::Load(baseKey, saverIdString);
        Read();
    }

    void Reload() override {
        FunData::Reload();
        Read();
    }

    void Reset() override { SetValues(DeepCopy(m_DefaultValues)); }

    bool Stage() override {
        if (m_Changed) SetStringValue(JsonHelper::ToJson(m_Values));
        return std::exchange(m_Changed, false);
    }

    bool Cleanable() const override { return false; }

private:
    List<T>& Edit() {
        MarkChange();
        return m_Values;
    }

    void Read() {
        m_Changed = false;
        const std::string text = GetStringValue().value_or("");
        m_Values = text.empty() ? DeepCopy(m_DefaultValues) : JsonHelper::ToList<T>(text).value_or(List<T>());
        if constexpr (requires(T record) { record.get(); }) m_Values.RemoveIf(std::logical_not());
    }

    List<T> m_Values;
    List<T> m_DefaultValues;
    bool m_Changed = false;
};

}  // namespace Orvik::Pattern::Data
