#pragma once

#include "engine/math/Color.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

class CharacterBase;

/// What an enemy notices from this object: a cone in front, a circle around, and a wider circle for noises.
/// Walls hide a target; holes do not.
class EnemySensor : public Component {
public:
    struct Settings {
        static void Describe(Fields<Settings>& fields);

        bool active = false;
        float range = 0;
        /// The whole width of the front cone. One wider than 180 degrees sees nothing.
        float viewAngle = 360;
        // For tools that outline it.
        Color debugColor = Color::Clear();
        bool debug = false;
    };

    static void Describe(Fields<EnemySensor>& fields);

    Settings& FrontSensorSettings() { return m_FrontSensor; }
    Settings& BackSensorSettings() { return m_BackSensor; }
    Settings& AlertSensorSettings() { return m_AlertSensor; }
    bool IsFrontSensorActive() const { return m_FrontSensor.active; }
    bool IsBackSensorActive() const { return m_BackSensor.active; }
    bool IsAlertSensorActive() const { return m_AlertSensor.active; }

    // The first target in plain sight. A hidden one is passed over, but one out of reach ends the scan.
    Ref<CharacterBase> ScanFront(const List<Ref<CharacterBase>>& targets) const;
    Ref<CharacterBase> ScanAround(const List<Ref<CharacterBase>>& targets) const;
    bool ScanAlert(Vec3 position) const;

    /// Unless the angle is global, it counts from the root's yaw.
    static Vec3 DirFromAngle(float angle, bool global, const SceneObject& root);

private:
    void OnValidate() override;
    bool IsInFrontCone(Vec3 offset) const;
    bool IsWallInTheWay(Vec3 direction, float distance) const;

    Settings m_FrontSensor;
    Settings m_BackSensor;
    Settings m_AlertSensor;
    /// A template's own choice of walls; the scans go by the game's walls without holes instead.
    LayerMask m_ObstacleMask;
};

}  // namespace BW::GamePlay
