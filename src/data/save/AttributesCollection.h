#pragma once

#include "engine/core/Strings.h"
#include "framework/Namespaces.h"

namespace Orvik::Pattern::Data {

/// The base of definitions that carry attribute rows. A row has an `id`, a `value` and `GetValue(level)`.
template <class T>
struct AttributesCollection {
    static void Describe(Fields<AttributesCollection>& fields) {
        fields.Add("Attributes", &AttributesCollection::Attributes);
    }

    /// The first row with that id; null when there is none.
    const T* GetAtt(int id) const {
        const auto found = std::ranges::find_if(Attributes, [id](const T& row) { return row.id == id; });
        return found == Attributes.end() ? nullptr : &*found;
    }

    float GetAttValue(int id, float defaultValue = 0) const {
        const T* row = GetAtt(id);
        return row ? row->value : defaultValue;
    }

    float GetAttValue(int id, int level, float defaultValue) const {
        const T* row = GetAtt(id);
        return row ? row->GetValue(level) : defaultValue;
    }

    int GetAttIntValue(int id, int defaultValue = 0) const {
        return GetAtt(id) ? Math::RoundToInt(GetAttValue(id)) : defaultValue;
    }

    int GetAttIntValue(int id, int level, int defaultValue) const {
        return GetAtt(id) ? Math::RoundToInt(GetAttValue(id, level, 0)) : defaultValue;
    }

    /// True from a value of 1.
    bool GetAttBoolValue(int id, bool defaultValue = false) const { return GetAttValue(id, defaultValue) >= 1; }
    bool GetAttBoolValue(int id, int level, bool defaultValue) const {
        return GetAttValue(id, level, defaultValue) >= 1;
    }

    /// The values at a level, summed by id.
    OrderedMap<int, float> AssembleAtts(int level) const {
        OrderedMap<int, float> sums;
        for (const T& row : Attributes) sums[row.id] += row.GetValue(level);
        return sums;
    }

    std::string LogValues() const {
        List<std::string> parts;
        for (const T& row : Attributes) parts.push_back(Format("Id:{0}, Value:{1}", int{row.id}, row.value));
        return Join("/", parts);
    }

    List<T> Attributes;
};

}  // namespace Orvik::Pattern::Data
