#include "combat/projectiles/Divider.h"

#include "combat/projectiles/ProjectileBase.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

namespace {

/// A ring turned at random starts within its first quarter.
constexpr int kRandomTurn = 90;

}  // namespace

void Divider::ResetDivisions() {
    m_DispartionCount = 0;
    m_DividedCountdownTemp = m_DividedCountdown;
}

bool Divider::CountDown() {
    if (m_DividedCountdown <= 0) return false;
    m_DividedCountdownTemp -= Time::Delta();
    if (m_DividedCountdownTemp > 0) return false;
    m_DividedCountdownTemp = m_DividedCountdown;
    return true;
}

void Divider::DivideAt(ProjectileBase& shot, Vec3 position) {
    if (m_DispartionCount >= m_MaxDivision || !m_ProjectilePrefab || m_Parts <= 0) return;
    ++m_DispartionCount;

    // One record for the whole ring, so that a pierce by one part weakens them all.
    const Shared<ProjectileSettings> settings = shot.Settings()->CopyForChild();
    settings->speed *= m_SpeedInherited;
    settings->maxRange *= m_RangeInherited;
    settings->atk *= m_AtkInherited;

    float yaw = m_RotatePartsRandomly ? static_cast<float>(Random::Range(0, kRandomTurn)) : 0;
    for (int i = 0; i < m_Parts; ++i) {
        if (const Ref<ProjectileBase> part =
                shot.SpawnProjectile(m_ProjectilePrefab, settings, position, Math::FromYaw(yaw), i))
            part->Fire(nullptr);
        yaw += 360.0f / static_cast<float>(m_Parts);
    }
}

}  // namespace BW::GamePlay
