#include "combat/projectiles/ProjectileBasic.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileBasic);

void ProjectileBasic::Fire(Ref<SceneObject> root) {
    ProjectileShot::Fire(root);
    m_OutOfBounds = false;
    if (FliesByBody()) LaunchBody();
}

void ProjectileBasic::OnUpdate() {
    constexpr float kBodyViewMargin = 0.4f;
    if (!m_Firing) return;
    if (!FliesByBody()) {
        m_OutOfBounds = StepStraight();
    } else if (!IsInView(kBodyViewMargin) || Travelled() >= m_Settings->maxRange) {
        SelfDestruct();
    }
}

void ProjectileBasic::OnLateUpdate() {
    // The bounds are those of the frame's start, as for every straight shot.
    if (!std::exchange(m_OutOfBounds, false) || !m_Firing) return;
    SelfDestruct();
}

}  // namespace BW::GamePlay
