/*
 * Gives projectiles their shared services: telling their side, scaling their speed, spawning
 * blasts and further shots, and stepping straight ahead. The side is read from the owner object's
 * layer, so SetLayer must come before anything that asks for the side or the speed. Spawning goes
 * through the attacks controller of the character that fired while there is one, and otherwise
 * straight through the pools.
 */
#include "combat/projectiles/ProjectileBase.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/Sides.h"
#include "combat/explosions/ExplosionController.h"
#include "data/settings/GameSettings.h"

namespace BW::GamePlay {

void ProjectileBase::Describe(Fields<ProjectileBase>& fields) {
    fields.Add("m_CollideWithObstacle", &ProjectileBase::m_CollideWithObstacle);
}

void ProjectileBase::SetLayer(int layer, const std::string& tag) {
    SetLayerAndTag(Owner(), layer, tag);
}

// Falls back to 1 without a battle or its stats, so MoveSpeed is then the plain speed of the
// settings.
float ProjectileBase::GetSpeedMultiplier() const {
    if (!IsEnemyShot()) return 1;
    const Ref<Battle> battle = Battle::Instance();
    return battle && battle->BattleStats() ? battle->BattleStats()->enemyProjectileSpeedMultiplier : 1;
}

bool ProjectileBase::IsHeroShot() const {
    return Owner().Layer() == GameSettings::LayerPlayerWeapon();
}

bool ProjectileBase::IsEnemyShot() const {
    return Owner().Layer() == GameSettings::LayerEnemyWeapon();
}

Ref<ExplosionController> ProjectileBase::SpawnExplosion(Ref<ExplosionController> prefab,
                                                        Shared<ExplosionSetings> settings, Vec3 position) {
    if (m_Owner && m_Owner->AtksController()) {
        return m_Owner->AtksController()->SpawnExplosion(prefab, std::move(settings), position);
    }
    // The owner is gone, so the blast keeps the side of the shot that carried it.
    const Ref<ExplosionController> explosion = Pools()->SpawnExplosion(prefab, position);
    explosion->SetLayer(Owner().Layer(), Owner().Tag());
    explosion->Init(std::move(settings), m_Owner);
    return explosion;
}

Ref<ProjectileBase> ProjectileBase::SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                                    Vec3 from, Quat rotation, int spreadIndex) {
    if (m_Owner && m_Owner->AtksController()) {
        return m_Owner->AtksController()->SpawnProjectile(prefab, std::move(settings), from, rotation, spreadIndex);
    }
    const Ref<ProjectileBase> projectile = Pools()->SpawnProjectile(prefab, from);
    // The new shot's side, and with it its speed multiplier, is read from this layer.
    projectile->SetLayer(Owner().Layer(), Owner().Tag());
    projectile->Owner().SetRotation(rotation);
    projectile->Init(std::move(settings), m_Owner);
    projectile->SetSpreadIndex(spreadIndex);
    return projectile;
}

// Scenery needs m_Settings, so they must be set by then; ProjectileShot checks m_Initialized
// before it asks.
bool ProjectileBase::MeetsScenery(const SceneObject& other) const {
    // The other's tag first: most contacts are with characters, which need nothing of the settings here.
    if (other.Tag() != GameSettings::TagObstacle() && other.Tag() != GameSettings::TagGround()) return false;
    return !m_Settings->pierceObstacle && m_CollideWithObstacle;
}

// At speed 10, multiplier 0.5 and a frame of 0.02 seconds the step is 0.1 units.
void ProjectileBase::MoveForward() {
    SceneObject& self = Owner();
    self.SetPosition(self.Position() + Math::Normalized(self.Forward()) * MoveSpeed() * Time::Delta());
}

}  // namespace BW::GamePlay
