/*
 * Adds three triggers for Divide to a basic shot: a contact, the Divider's countdown, and Release.
 * An optional life time ends the shot through that same Release.
 */
#include "combat/projectiles/special/ProjectileDivide.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileDivide);

void ProjectileDivide::Describe(Fields<ProjectileDivide>& fields) {
    fields.Base<ProjectileBasic>();
    DescribeDivider(fields);
    fields.Add("m_LifeTime", &ProjectileDivide::m_LifeTime);
    fields.Add("m_DividedInCoillider", &ProjectileDivide::m_DividedInCoillider);
}

void ProjectileDivide::Fire(Ref<SceneObject> root) {
    ProjectileBasic::Fire(root);
    ResetDivisions();
    m_LifeTimeTemp = m_LifeTime;
}

void ProjectileDivide::OnUpdate() {
    ProjectileBasic::OnUpdate();
    if (!m_Firing) return;

    // A life time of 0 never enters this branch, so it sets no limit.
    if (m_LifeTimeTemp > 0) {
        m_LifeTimeTemp -= Time::Delta();
        // Returns at once, so the countdown below cannot split a shot that has just ended.
        if (m_LifeTimeTemp <= 0) return Release();
    }
    if (CountDown()) Divide();
}

void ProjectileDivide::Collide(Vec3 contactPoint, Quat rotation, bool destruct) {
    ProjectileBasic::Collide(contactPoint, rotation, destruct);
    if (m_DividedInCoillider) Divide();
}

void ProjectileDivide::Release() {
    // Splits first, while the shot has not yet been released by the base class.
    if (m_DividedInRelease) Divide();
    ProjectileBasic::Release();
}

}  // namespace BW::GamePlay
