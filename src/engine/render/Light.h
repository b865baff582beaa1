#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shines along its object's forward axis, for the cameras that see its object's layer. Each camera uses the first
/// directional light, which alone casts shadows, and the four others that are nearest the middle of its view.
class Light : public Component {
public:
    enum class Kind { Directional, Point, Spot };

    static void Describe(Fields<Light>& fields);

    Kind GetKind() const { return m_Kind; }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// At 1.3 a directional light shows an upward face in its own colour.
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }

    /// The whole width of a spot light's cone, in degrees.
    float SpotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float degrees) { m_SpotAngle = degrees; }

    /// The layers that it lights.
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    bool CastsShadows() const { return m_CastsShadows; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Kind m_Kind = Kind::Directional;
    Color m_Color;
    float m_Intensity = 1.3f;
    float m_Range = 10;
    float m_SpotAngle = 30;
    LayerMask m_CullingMask = LayerMask::All();
    bool m_CastsShadows = true;
};

}  // namespace Engine
