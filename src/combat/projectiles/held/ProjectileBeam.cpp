/*
 * Keeps a beam stretched from its object to the first obstacle and makes it hurt in pulses. Fire
 * activates the object and starts the blink timer; each frame OnUpdate first runs Stretch, which
 * casts a ray and places box, effects and line, and then switches the box on or off. Stop clears
 * the timer and deactivates the object. Fire and Stop share m_Firing, so repeated calls change
 * nothing.
 */
#include "combat/projectiles/held/ProjectileBeam.h"

#include "characters/base/CharacterBase.h"
#include "combat/damage/Sides.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/scene/ComponentExtension.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileBeam);

namespace {

/// Seconds between the box's blinks.
constexpr float kBlinkPeriod = 0.15f;
/// Units, across the beam.
constexpr float kThickness = 0.2f;

}  // namespace

void ProjectileBeam::Describe(Fields<ProjectileBeam>& fields) {
    fields.Base<ProjectileBase>();
    fields.Add("mCollider", &ProjectileBeam::mCollider);
    fields.Add("mLazersObstacle", &ProjectileBeam::mLazersObstacle);
    fields.Add("mLength", &ProjectileBeam::mLength);
    fields.Add("mBeamFXStart", &ProjectileBeam::mBeamFXStart);
    fields.Add("mBeamFXEnd", &ProjectileBeam::mBeamFXEnd);
    fields.Add("mBeamLine", &ProjectileBeam::mBeamLine);
}

void ProjectileBeam::OnValidate() {
    if (!mCollider) mCollider = Owner().GetComponentInChildren<BoxCollider>();
    if (!mBeamLine) mBeamLine = Owner().GetComponentInChildren<LineRenderer>();
    if (!mBeamFXEnd) mBeamFXEnd = ComponentExtension::FindChildObject(&Owner(), "End", true);
    if (!mBeamFXStart) mBeamFXStart = ComponentExtension::FindChildObject(&Owner(), "Start", true);
}

void ProjectileBeam::OnStart() {
    // The owner is known by now: the beam passes through its own side.
    const bool hero = m_Owner && m_Owner->CharType() == CharacterType::Player;
    // Xor flips the side's bits, so it takes them out only because the mask holds them beforehand.
    // A beam without an owner counts as an enemy's.
    mLazersObstacle = mLazersObstacle ^ (hero ? GameSettings::LayerMaskPlayer() : GameSettings::LayerMaskEnemy());
    m_ObstacleCaster.mLayer = mLazersObstacle;
    if (mBeamLine) {
        mBeamLine->SetCastsShadows(false);
        mBeamLine->SetReceivesShadows(false);
    }
}

void ProjectileBeam::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileBase::Init(std::move(settings), owner);
    Owner().SetActive(true);
}

void ProjectileBeam::SetLayer(int layer, const std::string& tag) {
    ProjectileBase::SetLayer(layer, tag);
    if (mCollider) SetLayerAndTag(mCollider->Owner(), layer, tag);
}

void ProjectileBeam::Fire(Ref<SceneObject> /*root*/) {
    // A repeated call does not refill the timer, so the blinks keep their rhythm however often the
    // attack fires.
    if (m_Firing) return;
    Owner().SetActive(true);
    m_Firing = true;
    Show(true);
    m_ColliderLifeTime = kBlinkPeriod;
}

void ProjectileBeam::Stop() {
    if (!m_Firing) return;
    Owner().SetActive(false);
    m_Firing = false;
    Show(false);
    m_ColliderLifeTime = 0;
}

void ProjectileBeam::Show(bool firing) {
    if (mBeamFXStart) mBeamFXStart->SetActive(firing);
    if (mBeamFXEnd) mBeamFXEnd->SetActive(firing);
    if (mBeamLine) mBeamLine->SetEnabled(firing);
    // Off in both cases. After a Fire the next OnUpdate switches it on, once Stretch has moved it
    // away from where the last beam lay.
    if (mCollider) mCollider->SetEnabled(false);
}

void ProjectileBeam::OnUpdate() {
    Stretch();
    if (!mCollider || m_ColliderLifeTime <= 0) return;
    // Off for one frame in each period, so that whoever stays in it is hit again.
    mCollider->SetEnabled(true);
    // With frames of 0.06 seconds the timer goes 0.15, 0.09, 0.03, -0.03: the box is on for two
    // frames, off in the third and on again in the fourth.
    m_ColliderLifeTime -= Time::Delta();
    if (m_ColliderLifeTime <= 0) {
        mCollider->SetEnabled(false);
        m_ColliderLifeTime = kBlinkPeriod;
    }
}

void ProjectileBeam::Stretch() {
    constexpr float kIntoSurface = 0.2f;
    const SceneObject& self = Owner();
    m_StartPoint = self.Position();
    const Vec3 direction = Math::Normalized(Math::Flat(self.Forward()));
    const RaycastHit hit = m_ObstacleCaster.Raycast(m_StartPoint, direction, mLength);
    // A hit 5 units away on a level beam gives a length of 5.2, so that the box overlaps what
    // stopped it instead of ending at its face.
    m_EndPoint = hit ? hit.point + direction * kIntoSurface : m_StartPoint + self.Forward() * mLength;

    if (mCollider) {
        // The box lies along the beam, in its own object's space.
        SceneObject& box = mCollider->Owner();
        mCollider->SetCenter(box.InverseTransformPoint((m_StartPoint + m_EndPoint) * 0.5f));
        mCollider->SetSize({kThickness, kThickness, glm::distance(m_StartPoint, m_EndPoint)});
    }
    if (mBeamFXStart) mBeamFXStart->SetPosition(m_StartPoint);
    if (mBeamFXEnd) mBeamFXEnd->SetPosition(m_EndPoint);
    if (mBeamLine) {
        mBeamLine->SetPoint(0, m_StartPoint);
        mBeamLine->SetPoint(1, m_EndPoint);
    }
}

}  // namespace BW::GamePlay
