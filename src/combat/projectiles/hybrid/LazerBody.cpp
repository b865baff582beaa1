/*
 * Shows a beam between two points and carries a blinking hit box at its far end. CastEndPoint
 * finds the end by ray and hands it to ManualUpdate, which stores both points and moves effects,
 * line and box; Lengthen takes the same path from the stored points. SetLayer has to come before
 * the first cast, since it gives the caster its mask when OnStart has not yet run.
 */
#include "combat/projectiles/hybrid/LazerBody.h"

#include "combat/damage/Sides.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/LineRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(LazerBody);

void LazerBody::Describe(Fields<LazerBody>& fields) {
    fields.Add("m_IsBolt", &LazerBody::m_IsBolt);
    fields.Add("m_ObstacleLayerMask", &LazerBody::m_ObstacleLayerMask);
    fields.Add("boxCollider", &LazerBody::boxCollider);
    fields.Add("fxLineRenderer", &LazerBody::fxLineRenderer);
    fields.Add("fxStartPoint", &LazerBody::fxStartPoint);
    fields.Add("fxEndPoint", &LazerBody::fxEndPoint);
}

void LazerBody::OnStart() {
    m_ObstacleCaster.mLayer = m_ObstacleLayerMask;
    m_Started = true;
    if (fxLineRenderer) {
        fxLineRenderer->SetCastsShadows(false);
        fxLineRenderer->SetReceivesShadows(false);
    }
}

void LazerBody::Active(bool active) {
    for (const Ref<SceneObject>& point : {fxStartPoint, fxEndPoint}) {
        point->SetActive(active);
        point->SetLocalPosition({});
    }
    if (fxLineRenderer) fxLineRenderer->SetEnabled(active);
    boxCollider->Owner().SetLocalPosition({});
    boxCollider->SetEnabled(active);
    m_ColliderBlinkTime = BLINK_DURATION;
    // A beam used again must not follow its last anchor. Switching on keeps the anchor, so it may
    // be set before or after Active(true).
    if (!active) fixedStartPoint = nullptr;
}

void LazerBody::OnUpdate() {
    // Off for one frame in each blink, so that whoever stays in it is hit again.
    if (m_ColliderBlinkTime > 0) {
        boxCollider->SetEnabled(true);
        m_ColliderBlinkTime -= Time::Delta();
        if (m_ColliderBlinkTime <= 0) {
            boxCollider->SetEnabled(false);
            m_ColliderBlinkTime = BLINK_DURATION;
        }
    }
    // Only the effect follows between casts; the line, the stored start and Length keep the point
    // of the last ManualUpdate.
    if (fixedStartPoint) fxStartPoint->SetPosition(fixedStartPoint->Position());
}

void LazerBody::ManualUpdate(Vec3 startPoint, Vec3 endPoint) {
    m_StartPoint = startPoint;
    m_EndPoint = endPoint;
    fxStartPoint->SetPosition(fixedStartPoint ? fixedStartPoint->Position() : startPoint);
    fxEndPoint->SetPosition(endPoint);
    if (!m_IsBolt && fxLineRenderer) {
        fxLineRenderer->SetPoint(0, startPoint);
        fxLineRenderer->SetPoint(1, endPoint);
    }
    // It hurts at its end only.
    boxCollider->Owner().SetPosition(endPoint);
}

void LazerBody::CastEndPoint(Vec3 startPos, Vec3 dir, float length) {
    constexpr float kIntoSurface = 0.2f;
    const RaycastHit hit = m_ObstacleCaster.Raycast(startPos, dir, length);
    // The direction has to be of unit length. With a length of 10 and a wall at 4 the beam ends at
    // 4.2, inside the wall; with nothing in the way it ends at 10.
    ManualUpdate(startPos, hit ? hit.point + dir * kIntoSurface : startPos + dir * length);
}

void LazerBody::SetLayer(int layer, const std::string& tag) {
    SetLayerAndTag(boxCollider->Owner(), layer, tag);
    // Leaves out the owner's own side.
    if (layer == GameSettings::LayerEnemyWeapon())
        m_ObstacleLayerMask = m_ObstacleLayerMask ^ GameSettings::LayerMaskEnemy();
    if (layer == GameSettings::LayerPlayerWeapon()) {
        // Xor flips: a second call for the same side puts its bits back into m_ObstacleLayerMask,
        // though a started caster no longer reads that.
        m_ObstacleLayerMask = m_ObstacleLayerMask ^ GameSettings::LayerMaskPlayer();
    }
    // The first beam is cast before the first frame, and would otherwise pass through walls.
    if (!m_Started) m_ObstacleCaster.mLayer = m_ObstacleLayerMask;
}

void LazerBody::Lengthen(float length) {
    // No ray is cast, so the added part passes through obstacles.
    ManualUpdate(m_StartPoint, m_EndPoint + Math::Normalized(m_EndPoint - m_StartPoint) * length);
}

float LazerBody::Length() const {
    return glm::distance(m_StartPoint, m_EndPoint);
}

}  // namespace BW::GamePlay
