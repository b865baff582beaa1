#pragma once

#include "characters/sensors/PhysicRaycaster.h"
#include "framework/Namespaces.h"

namespace Engine {
class BoxCollider;
class LineRenderer;
}  // namespace Engine

namespace BW::GamePlay {

/// The beam of a laser shot. The box at its end blinks, so that whoever stays in it is hit again; its contacts reach
/// the projectile through that one's rigid body.
class LazerBody : public Component {
public:
    static constexpr float BLINK_DURATION = 0.1f;

    static void Describe(Fields<LazerBody>& fields);

    void Active(bool active);
    /// The beam then passes through that side's own characters.
    void SetLayer(int layer, const std::string& tag);
    void ManualUpdate(Vec3 startPoint, Vec3 endPoint);
    void CastEndPoint(Vec3 startPos, Vec3 dir, float length);
    void Lengthen(float length);
    float Length() const;

    Ref<BoxCollider> boxCollider;
    Ref<LineRenderer> fxLineRenderer;
    Ref<SceneObject> fxStartPoint;
    Ref<SceneObject> fxEndPoint;
    /// What the start follows. May be empty.
    Ref<SceneObject> fixedStartPoint;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// A bolt draws no line.
    bool m_IsBolt = false;
    /// Holds the characters of both sides.
    LayerMask m_ObstacleLayerMask;
    PhysicRaycaster m_ObstacleCaster;
    float m_ColliderBlinkTime = 0;
    /// From then on the caster keeps its mask.
    bool m_Started = false;
    /// Where the beam was last cast.
    Vec3 m_StartPoint;
    Vec3 m_EndPoint;
};

}  // namespace BW::GamePlay
