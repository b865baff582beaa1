#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// Finds the nearest target in sight within sectors round its object: front and back, or those and both sides.
/// Nothing beyond the front range is ever found.
class TargetsSensor : public Component {
public:
    // Ranges are in metres, and angles in degrees.
    struct Sensor2Parts {
        static void Describe(Fields<Sensor2Parts>& fields);

        float rangeFrontSight = 0;
        int angleFrontSight = 0;
        float rangeBackSight = 0;
        int angleBackSight = 0;
    };
    struct Sensor4Parts : Sensor2Parts {
        static void Describe(Fields<Sensor4Parts>& fields);

        float rangeSideSight = 0;
        int angleSideSight = 0;
    };

    static void Describe(Fields<TargetsSensor>& fields);

    /// The level direction at that angle from the root's yaw.
    static Vec3 DirFromYAngle(const SceneObject& root, float degrees) {
        return Math::DirectionOfYaw(root.Yaw() + degrees);
    }

    /// Whether it scans by itself: the oftener, the more there is to see.
    bool IsAutoScan() const { return mAutoScanBySensor2P || mAutoScanBySensor4P; }
    /// Always empty unless it scans by itself.
    Ref<SceneObject> CurrentTarget() const { return IsAutoScan() ? mCurrentTarget : nullptr; }
    bool IsAiming() const { return static_cast<bool>(CurrentTarget()); }

    Ref<SceneObject> Scan2Sides() { return Scan(mSensor2P.rangeFrontSight, &TargetsSensor::CheckTargetIn2SidesSensor); }
    Ref<SceneObject> Scan4Sides() { return Scan(mSensor4P.rangeFrontSight, &TargetsSensor::CheckTargetIn4SidesSensor); }
    /// A part's range counts only when its angle is 180.
    bool CheckTargetIn2SidesSensor(const SceneObject& target) const;
    /// A sector of angle A reaches 90 - A/2 to either side.
    bool CheckTargetIn4SidesSensor(const SceneObject& target) const;

private:
    void OnEnable() override;
    void OnDisable() override { m_AutoScan.Stop(); }
    Routine IEAutoScan();
    Ref<SceneObject> Scan(float range, bool (TargetsSensor::*isInside)(const SceneObject&) const);

    LayerMask mTargetLayerMask;
    LayerMask mObstacleLayerMask;
    Sensor2Parts mSensor2P;
    Sensor4Parts mSensor4P;
    bool mAutoScanBySensor2P = false;
    bool mAutoScanBySensor4P = false;

    Ref<SceneObject> mCurrentTarget;
    /// How many were inside at the last scan, hidden or not.
    int mCountTarget = 0;
    RoutineHandle m_AutoScan;
};

}  // namespace BW
