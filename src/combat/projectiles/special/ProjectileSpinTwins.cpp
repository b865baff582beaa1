/*
 * Carries two child shots, slides them apart sideways and then spins the root that holds them.
 * Layer, set-up, firing and ending go to the base first and then to both children, so that all
 * three stay in step. SpreadTwins advances m_ElapsedTime, and the update reads the same clock to
 * know when the spin may start.
 */
#include "combat/projectiles/special/ProjectileSpinTwins.h"

#include "combat/projectiles/special/ProjectileChild.h"
#include "combat/projectiles/special/TwinSpread.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileSpinTwins);

namespace {

/// Seconds of flight before the whirl begins.
constexpr float kSpinDelay = 1;

}  // namespace

void ProjectileSpinTwins::Describe(Fields<ProjectileSpinTwins>& fields) {
    fields.Base<ProjectileChildren>();
    fields.Add("m_Root", &ProjectileSpinTwins::m_Root);
    fields.Add("m_Child1", &ProjectileSpinTwins::m_Child1);
    fields.Add("m_Child2", &ProjectileSpinTwins::m_Child2);
    fields.Add("m_SpreadRange", &ProjectileSpinTwins::m_SpreadRange);
    fields.Add("m_RotateSpeed", &ProjectileSpinTwins::m_RotateSpeed);
}

void ProjectileSpinTwins::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileChildren::Init(std::move(settings), owner);
    // The parameter has been moved from by now, so the piercing count must come from m_Settings.
    m_Child1->Init(m_Settings->maxPiercing);
    m_Child2->Init(m_Settings->maxPiercing);
}

void ProjectileSpinTwins::SetLayer(int layer, const std::string& tag) {
    ProjectileChildren::SetLayer(layer, tag);
    m_Child1->SetLayer(layer, tag);
    m_Child2->SetLayer(layer, tag);
}

void ProjectileSpinTwins::Fire(Ref<SceneObject> /*root*/) {
    ProjectileChildren::Fire(nullptr);
    m_ElapsedTime = 0;
    m_Child1->Fire();
    m_Child2->Fire();
}

void ProjectileSpinTwins::OnUpdate() {
    ProjectileChildren::OnUpdate();
    SpreadTwins(*m_Child1, *m_Child2, m_SpreadRange, m_ElapsedTime);
    // The clock stops for good once the spread is done, at about two seconds. That is past this
    // delay, so the spin goes on once it has begun; a delay longer than the spread might never be
    // reached.
    if (m_ElapsedTime > kSpinDelay) {
        // With 360 degrees a second and a frame of 0.02 seconds, this is a step of 7.2 degrees
        // about the root's own up axis.
        const Quat turn = Math::AngleAxis(m_RotateSpeed * Time::Delta(), Math::kUp);
        m_Root->SetLocalRotation(m_Root->LocalRotation() * turn);
    }
}

void ProjectileSpinTwins::SelfDestruct() {
    ProjectileChildren::SelfDestruct();
    m_Child1->SelfDestruct();
    m_Child2->SelfDestruct();
}

void ProjectileSpinTwins::OnDisable() {
    ProjectileChildren::OnDisable();
    if (!Pools()) return;
    m_Child1->SelfDestruct();
    m_Child2->SelfDestruct();
}

}  // namespace BW::GamePlay
