/*
 * Counts the contacts of one twin and switches it off once its piercing is used up. Init readies
 * it for a flight and Fire starts the trail. Contacts and SelfDestruct both end in Release, which
 * tells the parent.
 */
#include "combat/projectiles/special/ProjectileChild.h"

#include "combat/damage/Sides.h"
#include "combat/projectiles/Scenery.h"
#include "combat/projectiles/ShotEffects.h"
#include "combat/projectiles/special/ProjectileChildren.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileChild);

void ProjectileChild::Describe(Fields<ProjectileChild>& fields) {
    fields.Add("m_Collider", &ProjectileChild::m_Collider);
    fields.Add("mFxImpact", &ProjectileChild::mFxImpact);
    fields.Add("m_Trail", &ProjectileChild::m_Trail);
    fields.Add("m_Parent", &ProjectileChild::m_Parent);
    fields.Add("m_CollideWithObstacle", &ProjectileChild::m_CollideWithObstacle);
}

void ProjectileChild::Init(int piercing) {
    m_Piercing = piercing;
    m_PiercingCount = 0;
    Owner().SetActive(true);
}

void ProjectileChild::Fire() {
    ShotEffects::SwitchTrail(m_Trail, true);
}

void ProjectileChild::SetLayer(int layer, const std::string& tag) {
    SetLayerAndTag(Owner(), layer, tag);
    // The collider may sit on another object, which needs the layer and tag as well.
    if (m_Collider) SetLayerAndTag(m_Collider->Owner(), layer, tag);
}

void ProjectileChild::OnTriggerEnter(Collider& other) {
    // A contact reported after its end must not show an impact or be counted.
    if (!Owner().IsActiveSelf()) return;
    const SceneObject& touched = other.Owner();
    // Whatever has a side counts, whichever side that is; scenery depends on the flag.
    if ((m_CollideWithObstacle && Scenery::IsScenery(touched)) || SideOf(touched)) Hit(Owner().Position());
}

void ProjectileChild::Hit(Vec3 position) {
    ShotEffects::ShowImpact(mFxImpact, position, ShotEffects::AgainstFlight(Owner()));
    // With a piercing of 3, the third contact ends it. Values of 1 or less end it at the first.
    if (++m_PiercingCount >= m_Piercing) Release();
}

void ProjectileChild::SelfDestruct() {
    if (!Owner().IsActiveSelf()) return;
    ShotEffects::ShowImpact(mFxImpact, Owner().Position(), ShotEffects::AgainstFlight(Owner()));
    Release();
}

void ProjectileChild::Release() {
    // Keeps the parent from being told twice about one flight.
    if (!Owner().IsActiveSelf()) return;
    ShotEffects::SwitchTrail(m_Trail, false);
    // Must come before the call to the parent, which may look at this flag to see who still flies.
    Owner().SetActive(false);
    if (m_Parent) m_Parent->Release(*this);
}

void ProjectileChild::OnValidate() {
    if (!m_Collider) m_Collider = GetComponent<Collider>();
}

}  // namespace BW::GamePlay
