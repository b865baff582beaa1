/*
 * Reads colour keys and blends between the two around a time; before the first or after the last,
 * that key's colour holds. The binary search in Evaluate relies on Read refusing unsorted times.
 */
#include "engine/render/effects/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (m_Keys.empty()) return Color::White();
    // The first key strictly later, so two keys at one time make a hard step to the second.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return next->color;
    const Key& last = next[-1];
    if (next == m_Keys.end()) return last.color;
    return Math::Lerp(last.color, next->color, Math::InverseLerp(last.time, next->time, time));
}

void Gradient::Read(const Reader& reader) {
    m_Keys.clear();
    if (reader.Value().IsText()) return m_Keys.push_back({0, reader.As<Color>()});

    const int count = reader.ArraySize();
    for (int i = 0; i < count; ++i) {
        const Reader key = reader.Item(i);
        if (key.Value().IsText()) {
            // Spaced by place among all items: three give 0, 0.5 and 1.
            m_Keys.push_back({float(i) / float(std::max(count - 1, 1)), key.As<Color>()});
        } else {
            if (key.ArraySize() != 2) key.Fail("must be a colour, or a time and a colour");
            m_Keys.push_back({key.Item(0).As<float>(), key.Item(1).As<Color>()});
        }
    }
    if (!std::ranges::is_sorted(m_Keys, {}, &Key::time)) reader.Fail("the times are out of order");
}

}  // namespace Engine
