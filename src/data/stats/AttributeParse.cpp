/*
 * Works out what a stat row is worth at a level: a base amount plus linear growth, which may be
 * capped. GetValue gives one number and GetValues the whole list; both use Growth, but they fill
 * gaps in the plural fields differently.
 */
#include "data/stats/AttributeParse.h"

#include "engine/core/Strings.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Pattern::Data {

namespace {

// Past the end the last element repeats: {1, 2} at index 5 gives 2. A negative index gives the
// singular number, even if that is 0 and the list is filled.
float ElementOrLast(float single, const List<float>& several, int index) {
    if (single != 0 || index < 0 || several.empty()) return single;
    return several[std::min(index, several.Count() - 1)];
}

/// A single number counts as a list of one.
float ElementOrZero(float single, const List<float>& several, int index) {
    if (single != 0) return index == 0 ? single : 0;
    return several.HasIndex(index) ? several[index] : 0;
}

}  // namespace

void AttributeParse::Describe(Fields<AttributeParse>& fields) {
    fields.Add("id", &AttributeParse::id);
    fields.Add("value", &AttributeParse::value);
    fields.Add("unlock", &AttributeParse::unlock);
    fields.Add("increase", &AttributeParse::increase);
    fields.Add("max", &AttributeParse::max);
    fields.Add("values", &AttributeParse::values);
    fields.Add("increases", &AttributeParse::increases);
    fields.Add("unlocks", &AttributeParse::unlocks);
    fields.Add("maxes", &AttributeParse::maxes);
    fields.Add("valueString", &AttributeParse::valueString);
}

// With 2 per level and unlock level 3, level 5 gives (5 - 3) * 2 = 4, or 3 under a cap of 3. The
// cap limits only from above.
float AttributeParse::Growth(int level, float unlockLevel, float perLevel, float cap) const {
    const float growth = (level - (unlockLevel > 0 ? unlockLevel : 1)) * perLevel;
    return CapsGrowth() && cap > 0 ? std::min(growth, cap) : growth;
}

float AttributeParse::GetValue(int level, int index) const {
    const float unlockLevel = ElementOrLast(unlock, unlocks, index);
    if (level == 0 || unlockLevel > level) return 0;
    return ElementOrLast(value, values, index) +
           Growth(level, unlockLevel, ElementOrLast(increase, increases, index), ElementOrLast(max, maxes, index));
}

int AttributeParse::GetIntValue(int level, int index) const {
    return Math::RoundToInt(GetValue(level, index));
}

List<float> AttributeParse::GetValues(int level) const {
    // The base amounts alone decide the length of the result; further elements in the other lists
    // are ignored.
    List<float> result = value != 0 ? List<float>{value} : values;
    if (result.empty()) return {0};
    for (int i = 0; i < result.Count(); ++i) {
        // A singular increase reaches only the first element: values {10, 20} with increase 2
        // become {14, 20} at level 3.
        const float growth = Growth(level, ElementOrZero(unlock, unlocks, i), ElementOrZero(increase, increases, i),
                                    ElementOrZero(max, maxes, i));
        result[i] = level > 0 ? result[i] + growth : 0;
    }
    return result;
}

std::string AttributeParse::GetDescription(int level, int nextLevel, int index) const {
    const float now = GetValue(level, index);
    const float next = GetValue(nextLevel);
    if (nextLevel == level || next == now) return ToText(now);
    return Format("{0} (<color=#299110>+{1}</color>)", MathHelper::Round(now, 2), MathHelper::Round(next - now, 2));
}

}  // namespace Orvik::Pattern::Data
