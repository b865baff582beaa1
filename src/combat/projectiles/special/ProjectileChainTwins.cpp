/*
 * Carries two child shots, moves them apart every frame, and stretches a line and a box collider
 * between them. Each child keeps its own count of contacts and reports its end through
 * Release(ProjectileChild&), which takes the chain away. The overrides run the base class first
 * and then pass the same step on to the twins.
 */
#include "combat/projectiles/special/ProjectileChainTwins.h"

#include "battle/hub/PoolsManager.h"
#include "combat/damage/Sides.h"
#include "combat/projectiles/special/ProjectileChild.h"
#include "combat/projectiles/special/TwinSpread.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/LineRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileChainTwins);

namespace {

/// The chain's thickness, for its collider.
constexpr float kChainGauge = 0.2f;

}  // namespace

void ProjectileChainTwins::Describe(Fields<ProjectileChainTwins>& fields) {
    fields.Base<ProjectileChildren>();
    fields.Add("m_Child1", &ProjectileChainTwins::m_Child1);
    fields.Add("m_Child2", &ProjectileChainTwins::m_Child2);
    fields.Add("m_Chain", &ProjectileChainTwins::m_Chain);
    fields.Add("m_ChainCollider", &ProjectileChainTwins::m_ChainCollider);
    fields.Add("m_SpreadRange", &ProjectileChainTwins::m_SpreadRange);
}

void ProjectileChainTwins::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileChildren::Init(std::move(settings), owner);
    // The argument has been moved from, so the count is read from m_Settings. Each twin gets the
    // full count for itself.
    m_Child1->Init(m_Settings->maxPiercing);
    m_Child2->Init(m_Settings->maxPiercing);
    m_Chain->Owner().SetLocalEulerAngles({0, 90, 0});
    // The last flight may have left it switched off, as Release does when a twin ends.
    m_Chain->Owner().SetActive(true);
}

void ProjectileChainTwins::SetLayer(int layer, const std::string& tag) {
    ProjectileChildren::SetLayer(layer, tag);
    m_Child1->SetLayer(layer, tag);
    m_Child2->SetLayer(layer, tag);
    SetLayerAndTag(m_ChainCollider->Owner(), layer, tag);
}

void ProjectileChainTwins::Fire(Ref<SceneObject> root) {
    ProjectileChildren::Fire(root);
    m_ElapsedTime = 0;
    m_Child1->Fire();
    m_Child2->Fire();
}

void ProjectileChainTwins::OnUpdate() {
    ProjectileChildren::OnUpdate();
    SpreadTwins(*m_Child1, *m_Child2, m_SpreadRange, m_ElapsedTime);
    // Comes after the spreading, because it reads the positions that the twins have in this frame.
    StretchChain();
}

void ProjectileChainTwins::StretchChain() {
    const Vec3 left = m_Child1->Owner().Position();
    const Vec3 right = m_Child2->Owner().Position();
    m_Chain->SetPointCount(2);
    m_Chain->SetPoint(0, left);
    m_Chain->SetPoint(1, right);
    m_ChainCollider->Owner().SetPosition((left + right) * 0.5f);
    // The length goes on z, with the box centred between the twins: at x = -1 and x = 1, it sits
    // at 0 and is 2 long.
    m_ChainCollider->SetSize({kChainGauge, kChainGauge, glm::distance(left, right)});
}

void ProjectileChainTwins::Release(ProjectileChild& /*childProjectile*/) {
    // A child switches itself off before it calls this, so its flag is already false here, and the
    // first twin to end hides the chain.
    const bool bothFly = m_Child1->Owner().IsActiveSelf() && m_Child2->Owner().IsActiveSelf();
    m_Chain->Owner().SetActive(bothFly);
}

void ProjectileChainTwins::SelfDestruct() {
    ProjectileChildren::SelfDestruct();
    m_Child1->SelfDestruct();
    m_Child2->SelfDestruct();
}

void ProjectileChainTwins::OnValidate() {
    ProjectileChildren::OnValidate();
    m_Chain->SetCastsShadows(false);
    m_Chain->SetReceivesShadows(false);
}

void ProjectileChainTwins::OnDisable() {
    ProjectileChildren::OnDisable();
    if (!Pools()) return;
    // A twin that has already ended ignores this call, so it shows no second impact.
    m_Child1->SelfDestruct();
    m_Child2->SelfDestruct();
}

}  // namespace BW::GamePlay
