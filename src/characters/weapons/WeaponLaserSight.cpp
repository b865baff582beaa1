/*
 * Draws a laser as a two-point line that is recomputed after each frame's movement. OnValidate
 * finds the line renderer that the other methods use unchecked, OnCreate sets it up once, and
 * Active switches both the drawing and the ray casts.
 */
#include "characters/weapons/WeaponLaserSight.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"

namespace BW {

REGISTER_COMPONENT(WeaponLaserSight);

void WeaponLaserSight::Describe(Fields<WeaponLaserSight>& fields) {
    fields.Add("mLaserRange", &WeaponLaserSight::mLaserRange);
    fields.Add("mObstacleLayerMask", &WeaponLaserSight::mObstacleLayerMask);
    fields.Add("mLaserWith", &WeaponLaserSight::mLaserWith);
    fields.Add("mLaserMat", &WeaponLaserSight::mLaserMat);
    fields.Add("mLineRenderer", &WeaponLaserSight::mLineRenderer);
}

void WeaponLaserSight::OnValidate() {
    if (!mLineRenderer) mLineRenderer = Owner().GetComponentInChildren<LineRenderer>();
}

// Not at the start, which would undo the width that an attack sets as it first switches the laser on.
void WeaponLaserSight::OnCreate() {
    // The material is optional; without one the renderer keeps its own.
    if (mLaserMat) mLineRenderer->SetSharedMaterial(mLaserMat);
    mLineRenderer->SetCastsShadows(false);
    mLineRenderer->SetReceivesShadows(false);
    // OnLateUpdate supplies world positions, which the object's own transform must not move again.
    mLineRenderer->SetUsesWorldSpace(true);
    mLineRenderer->SetPointCount(2);
    mLineRenderer->SetWidths(mLaserWith.x, mLaserWith.y);
}

// Late, so that the line follows this frame's pose.
void WeaponLaserSight::OnLateUpdate() {
    if (!mActive) return;
    const Vec3 from = Owner().Position();
    const Vec3 direction = Owner().Forward();
    const RaycastHit hit = Physics::Raycast(from, direction, mLaserRange, mObstacleLayerMask);
    mLineRenderer->SetPoint(0, from);
    // With a range of 10 and an obstacle 4 away, the line is 4 long; with nothing in the way, it
    // is 10.
    mLineRenderer->SetPoint(1, hit ? hit.point : from + direction * mLaserRange);
}

void WeaponLaserSight::Active(bool active) {
    mActive = active;
    mLineRenderer->SetEnabled(active);
}

// The ratio applies to the configured width, not the current one, so repeated calls don't
// compound: a start width of 0.5 at ratio 0.5 gives 0.25 every time.
void WeaponLaserSight::LerpLaserWidth(float ratio) {
    mLineRenderer->SetWidths(mLaserWith.x * ratio, mLaserWith.x * ratio);
}

}  // namespace BW
