/*
 * Looks for targets round an object, either on request or in a routine that repeats while the
 * component is enabled. Both kinds of scan go through Scan, which gathers colliders in a sphere,
 * keeps those that the given sector test accepts, and picks the nearest one that no obstacle
 * hides. Each scan overwrites the shared count and current target, and the count then sets how
 * soon the routine scans again.
 */
#include "characters/sensors/TargetsSensor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/math/MathHelper.h"

namespace BW {

REGISTER_COMPONENT(TargetsSensor);

namespace {

/// Seconds, by the number of candidates.
constexpr std::array kScanIntervals{2.0f, 1.0f, 0.5f, 0.25f};

/// The height above an object's feet of both the sensor's eye and the point on a target at which it looks.
constexpr Vec3 kEyeHeight{0, 0.5f, 0};

Vec3 EyeOf(const SceneObject& object) {
    return object.Position() + kEyeHeight;
}

}  // namespace

void TargetsSensor::Sensor2Parts::Describe(Fields<Sensor2Parts>& fields) {
    fields.Add("rangeFrontSight", &Sensor2Parts::rangeFrontSight);
    fields.Add("angleFrontSight", &Sensor2Parts::angleFrontSight);
    fields.Add("rangeBackSight", &Sensor2Parts::rangeBackSight);
    fields.Add("angleBackSight", &Sensor2Parts::angleBackSight);
}

void TargetsSensor::Sensor4Parts::Describe(Fields<Sensor4Parts>& fields) {
    fields.Base<Sensor2Parts>();
    fields.Add("rangeSideSight", &Sensor4Parts::rangeSideSight);
    fields.Add("angleSideSight", &Sensor4Parts::angleSideSight);
}

void TargetsSensor::Describe(Fields<TargetsSensor>& fields) {
    fields.Add("mTargetLayerMask", &TargetsSensor::mTargetLayerMask);
    fields.Add("mObstacleLayerMask", &TargetsSensor::mObstacleLayerMask);
    fields.Add("mSensor2P", &TargetsSensor::mSensor2P);
    fields.Add("mSensor4P", &TargetsSensor::mSensor4P);
    fields.Add("mAutoScanBySensor2P", &TargetsSensor::mAutoScanBySensor2P);
    fields.Add("mAutoScanBySensor4P", &TargetsSensor::mAutoScanBySensor4P);
}

void TargetsSensor::OnEnable() {
    if (IsAutoScan()) m_AutoScan = StartRoutine(IEAutoScan());
}

Routine TargetsSensor::IEAutoScan() {
    while (true) {
        // With both switches on, the four-sided scan runs last, so its count and target are the
        // ones that remain.
        if (mAutoScanBySensor2P) Scan2Sides();
        if (mAutoScanBySensor4P) Scan4Sides();
        // The count is capped at the last index: no targets wait 2 seconds, one waits 1, and three
        // or thirty both wait 0.25.
        co_await Seconds(kScanIntervals[std::min<std::size_t>(mCountTarget, kScanIntervals.size() - 1)]);
    }
}

// The member pointer is the only difference between the two kinds of scan. Clearing the count and
// target first means that a scan which finds nothing leaves no stale target behind.
Ref<SceneObject> TargetsSensor::Scan(float range, bool (TargetsSensor::*isInside)(const SceneObject&) const) {
    mCountTarget = 0;
    mCurrentTarget = nullptr;
    const Vec3 eye = EyeOf(Owner());
    float nearest = Physics::kFar;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(eye, range, mTargetLayerMask)) {
        SceneObject& candidate = collider->Owner();
        if (!(this->*isInside)(candidate)) continue;
        ++mCountTarget;

        const float distance = glm::distance(Owner().Position(), EyeOf(candidate));
        // The cheap distance test comes first, so a ray is cast only for a candidate that would
        // beat the best so far. A hit on the obstacle layers means that the candidate is hidden,
        // though it has already been counted.
        if (distance >= nearest || Physics::Raycast(eye, EyeOf(candidate) - eye, distance, mObstacleLayerMask))
            continue;
        nearest = distance;
        mCurrentTarget = candidate;
    }
    return mCurrentTarget;
}

bool TargetsSensor::CheckTargetIn2SidesSensor(const SceneObject& target) const {
    const Vec3 offset = target.Position() - Owner().Position();
    // A target exactly level with the object gives a dot product of 0 and is judged by the front's
    // settings.
    const bool inFront = glm::dot(Owner().Forward(), offset) >= 0;
    const int angle = inFront ? mSensor2P.angleFrontSight : mSensor2P.angleBackSight;
    if (angle == 180) return glm::length(offset) <= (inFront ? mSensor2P.rangeFrontSight : mSensor2P.rangeBackSight);

    // The test is of lines, not rays, so the front's edges serve for the back too.
    const float half = static_cast<float>(angle) / 2;
    return MathHelper::IsBetweenXZ(DirFromYAngle(Owner(), -half), DirFromYAngle(Owner(), half),
                                   Math::Normalized(offset));
}

bool TargetsSensor::CheckTargetIn4SidesSensor(const SceneObject& target) const {
    const float distance = glm::distance(Owner().Position(), EyeOf(target));
    const Vec3 offset = target.Position() - Owner().Position();
    // A target must lie less than 90 degrees from both edge directions. With an angle of 60 about
    // 0, the edges are at -30 and 30, which allow -120 to 60 and -60 to 120, so the sector spans
    // -60 to 60. Past 180 the overlap would open on the opposite side, hence the limit. The edges
    // are level, so height doesn't affect the angle.
    const auto inSector = [&](float center, int angle, float range) {
        const float half = static_cast<float>(angle) / 2;
        return distance < range && angle < 180 && glm::dot(offset, DirFromYAngle(Owner(), center - half)) > 0 &&
               glm::dot(offset, DirFromYAngle(Owner(), center + half)) > 0;
    };
    return inSector(0, mSensor4P.angleFrontSight, mSensor4P.rangeFrontSight) ||
           inSector(-90, mSensor4P.angleSideSight, mSensor4P.rangeSideSight) ||
           inSector(90, mSensor4P.angleSideSight, mSensor4P.rangeSideSight) ||
           inSector(180, mSensor4P.angleBackSight, mSensor4P.rangeBackSight);
}

}  // namespace BW
