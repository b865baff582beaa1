/*
 * Evaluates a piecewise cubic over keys sorted by time, and reads such keys from JSON. Read first
 * stores all rows and then fills in the smooth tangents, because SmoothTangent looks at the keys
 * on both sides. Evaluate relies on the keys being in order.
 */
#include "engine/math/Curve.h"

namespace Engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // Finds the first key later than the time, so the span below is above zero even if two keys
    // share a time.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == m_Keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (from.outTangent * u - next->inTangent * t);
}

void Curve::Read(const Reader& reader) {
    if (reader.Value().IsNumber()) {
        m_Keys = {{0, reader.As<float>()}};
        return;
    }
    const auto rows = reader.As<List<List<float>>>();
    m_Keys.clear();
    for (const List<float>& row : rows) {
        if (row.Count() < 2 || row.Count() > 4) reader.Fail("a key is two to four numbers");
        if (!m_Keys.empty() && row[0] <= m_Keys.back().time) reader.Fail("the keys are out of order");
        // Three numbers use the third for both tangents. With two, the value stands in for them
        // until the loop below.
        m_Keys.push_back({row[0], row[1], row[std::min(2, row.Count() - 1)], row.back()});
    }
    for (int i = 0; i < rows.Count(); ++i) {
        if (rows[i].Count() == 2) m_Keys[i].inTangent = m_Keys[i].outTangent = SmoothTangent(i);
    }
}

/// The harmonic mean of the slopes on both sides, which never overshoots the keys.
float Curve::SmoothTangent(int index) const {
    if (m_Keys.Count() < 2) return 0;
    const auto slope = [this](int segment) {
        // At either end the one existing segment serves for both sides, so the tangent there is
        // its slope.
        const int first = Math::Clamp(segment, 0, m_Keys.Count() - 2);
        return (m_Keys[first + 1].value - m_Keys[first].value) / (m_Keys[first + 1].time - m_Keys[first].time);
    };
    const float before = slope(index - 1);
    const float after = slope(index);
    // Slopes of 1 and 3 give 1.5; at a peak, a dip or a flat side the tangent is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Engine
