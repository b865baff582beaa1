/*
 * Fires a scatter of pellets for one round, all with the same split settings record.
 */
#include "combat/ranged/RangedRandomSpreadAttack.h"

#include "engine/math/Random.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedRandomSpreadAttack);

void RangedRandomSpreadAttack::Shoot(float angle, bool costAmmo) {
    constexpr float kSteepestPitch = 10;
    if (!BeginShot()) return;
    const int count = std::max(m_Settings->projectileSpread, 1);
    const Shared<ProjectileSettings> settings = MakeSplitSettings(count);
    Launch(GetProjectilePrefab(), settings, GetFiringPoint(), Math::FromYaw(angle));
    // Starts at 1 because the true shot above is pellet 0. With projectileSpread 5, four pellets
    // scatter by up to 30 degrees of yaw and 10 of pitch.
    for (int i = 1; i < count; ++i) {
        const float yaw = angle + Random::Range(-PROJECTILE_ANGLE_SEED, PROJECTILE_ANGLE_SEED);
        const float pitch = Random::Range(-kSteepestPitch, kSteepestPitch);
        Launch(GetProjectilePrefab(), settings, GetFiringPoint(), Math::FromEuler({pitch, yaw, 0}), i);
    }
    if (costAmmo) MinusAmmo(1);
}

}  // namespace BW::GamePlay
