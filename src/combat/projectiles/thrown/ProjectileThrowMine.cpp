/*
 * Lays a mine that looks round at intervals and goes off when it finds a target or has waited long
 * enough. Init chooses whom to look for, and landing starts IEWatch, which ends in GoOff. That
 * either sets the animator's trigger, and the blast waits for Callback, or explodes at once.
 */
#include "combat/projectiles/thrown/ProjectileThrowMine.h"

#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileThrowMine);

namespace {

/// How near someone must come.
constexpr float kReach = 1;

}  // namespace

void ProjectileThrowMine::Describe(Fields<ProjectileThrowMine>& fields) {
    fields.Base<ProjectileThrow>();
    DescribeWarhead(fields);
    fields.Add("m_CastInterval", &ProjectileThrowMine::m_CastInterval);
    fields.Add("m_Animator", &ProjectileThrowMine::m_Animator);
    fields.Add("m_LifeTime", &ProjectileThrowMine::m_LifeTime);
    fields.Method("Callback", &ProjectileThrowMine::Callback);
}

void ProjectileThrowMine::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileThrow::Init(std::move(settings), owner);
    // The side is read from the collider's layer, so the layer must be right before Init runs. A
    // later change of layer does not alter the mask.
    const bool herosSide = mCollider->Owner().Layer() == GameSettings::LayerPlayerWeapon();
    m_TargetLayerMask = herosSide ? GameSettings::LayerMaskEnemy() : GameSettings::LayerMaskPlayer();
}

void ProjectileThrowMine::Fire(Ref<SceneObject> root) {
    ProjectileThrow::Fire(root);
    m_LifeTimeTemp = m_LifeTime;
}

Routine ProjectileThrowMine::IEWatch() {
    // It looks once before the first wait, so a target already within reach sets it off on
    // landing. Time is counted in whole intervals: 5 seconds at 0.25 make 20 waits. Someone who
    // comes and goes between two looks is not noticed.
    while (!SeesTarget() && m_LifeTimeTemp > 0) {
        co_await Seconds(m_CastInterval);
        m_LifeTimeTemp -= m_CastInterval;
    }
    GoOff();
}

bool ProjectileThrowMine::SeesTarget() const {
    return !Physics::OverlapSphere(Owner().Position(), kReach, m_TargetLayerMask).empty();
}

void ProjectileThrowMine::GoOff() {
    m_Animator ? m_Animator->SetTrigger("Trigger") : Explode();
}

void ProjectileThrowMine::Callback(const std::string& event) {
    if (event == "active") Explode();
}

void ProjectileThrowMine::Explode() {
    if (!Owner().IsActiveSelf()) return;
    if (const Ref<ExplosionController> explosion = Arm(*this, Owner().Position())) SetOff(*explosion);
    Release();
}

void ProjectileThrowMine::OnValidate() {
    ProjectileThrow::OnValidate();
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    ValidateWarhead();
}

}  // namespace BW::GamePlay
