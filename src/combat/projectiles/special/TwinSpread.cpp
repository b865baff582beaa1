/*
 * Slides two children to opposite sides of their parent, by a clock that the caller owns and must
 * set to zero for each flight.
 */
#include "combat/projectiles/special/TwinSpread.h"

#include "combat/projectiles/special/ProjectileChild.h"

namespace BW::GamePlay {

namespace {

/// Seconds that the twins take to spread.
constexpr float kSpreadTime = 2;

}  // namespace

void SpreadTwins(ProjectileChild& left, ProjectileChild& right, float spreadRange, float& elapsed) {
    if (elapsed >= kSpreadTime) return;
    elapsed += Time::Delta();
    // With a range of 1, half a second gives 0.25 units to each side. The last step may run past
    // two seconds, and the clamp then holds the offset at the full range.
    const float offset = Math::Clamp01(elapsed / kSpreadTime) * spreadRange;
    left.Owner().SetLocalPosition({-offset, 0, 0});
    right.Owner().SetLocalPosition({offset, 0, 0});
}

}  // namespace BW::GamePlay
