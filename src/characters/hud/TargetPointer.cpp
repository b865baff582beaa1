/*
 * Turns its object step by step towards the target and switches the object off when there is none;
 * SetTarget switches it on again.
 */
#include "characters/hud/TargetPointer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(TargetPointer);

namespace {

constexpr float kDegreesPerFrame = 1400 * Time::kPhysicsStep;

}  // namespace

void TargetPointer::SetTarget(Ref<SceneObject> target) {
    mTarget = target;
    Owner().SetActive(static_cast<bool>(target));
}

void TargetPointer::OnEnable() {
    if (!mTarget) Owner().SetActive(false);
}

void TargetPointer::OnUpdate() {
    if (!mTarget) return Owner().SetActive(false);
    const Vec3 direction = Math::Flat(mTarget->Position() - Owner().Position());
    // A target straight above or below gives no direction, so the rotation stays.
    if (Math::IsZero(direction)) return;
    Owner().SetRotation(Math::RotateTowards(Owner().Rotation(), Math::LookRotation(direction), kDegreesPerFrame));
}

}  // namespace BW::GamePlay
