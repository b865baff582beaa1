#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// A value over time, through keys with tangents. Outside its keys it holds the nearest one.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(List<Key> keys) : m_Keys(std::move(keys)) {}

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const List<Key>& Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }

    /// A constant, or keys: [time, value] is smooth, [time, value, tangent] and [time, value, in, out] are exact.
    void Read(const Reader& reader);

private:
    float SmoothTangent(int index) const;

    List<Key> m_Keys;
};

}  // namespace Engine
