#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

/// A seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    /// Never gives `max`, unless the range is empty.
    int Range(int min, int max);

    /// May give both ends.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// Makes the next draws give exactly these values, whatever their range. For tests.
    void Force(const List<double>& draws);

private:
    std::uint32_t NextBits();
    double TakeForced();

    std::uint64_t m_State;
    List<double> m_Forced;
};

/// The run's generators. Effects and sounds draw from their own, so that they never change how a battle goes.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static RandomStream& Play();
    static RandomStream& Shuffling();
    static RandomStream& Cosmetic();

    static int Range(int min, int max) { return Play().Range(min, max); }
    static float Range(float min, float max) { return Play().Range(min, max); }
    static float Value() { return Play().Value(); }
    static Vec2 InsideUnitCircle() { return Play().InsideUnitCircle(); }
};

}  // namespace Engine
