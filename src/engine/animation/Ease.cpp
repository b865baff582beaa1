/*
 * Bends linear progress through one "in" curve for each family, from which the out and in-out
 * forms are derived by mirroring. Linear, Step and progress at or beyond either end are answered
 * before the table is reached.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Math.h"

namespace Engine {

namespace {

float Bounce(float t) {
    const auto hop = [left = 1 - t](float middle, float floor) {
        return 7.5625f * (left - middle) * (left - middle) + floor;
    };
    // Neighbouring parabolas cross where both reach 1, so the lowest is the hop under way and no
    // ranges need testing.
    return 1 -
           std::min({hop(0, 0), hop(1.5f / 2.75f, 0.75f), hop(2.25f / 2.75f, 0.9375f), hop(2.625f / 2.75f, 0.984375f)});
}

/// The "in" form of each family, in the order of the enumeration. The other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * Math::kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::kPi / 0.3f); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // Relies on each family listing In, Out and InOut in turn: OutCubic lies 7 after InSine, which
    // gives family 2, form 1.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
