#pragma once

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

namespace Engine {

class Atmosphere;
class Camera;
class Light;
class Shader;

/// The lights, fog and sky that one camera draws with.
class Lighting {
public:
    static constexpr int kMostLamps = 4;

    explicit Lighting(const Camera& camera);

    bool HasSky() const;
    bool HasLamps() const { return !m_Lamps.empty(); }

    /// Which lights reach a layer: bit 0 is the sun, and the bits from 1 on are the lamps.
    int ReachOf(int layer) const;

    bool IsLostInFog(const Bounds& bounds) const { return bounds.center.y + bounds.size.y / 2 < m_FogRange.y; }
    /// Whether fog would fade no part of it enough to show.
    bool IsClearOfFog(const Bounds& bounds) const;
    /// What is drawn of something within the bounds, as the standard shader raises all that lies below where fog
    /// hides everything up to there.
    Bounds DrawnPart(const Bounds& bounds) const {
        const float floor = m_FogRange.y;
        return Bounds::FromCorners(Vec3(bounds.Min().x, std::max(bounds.Min().y, floor), bounds.Min().z),
                                   glm::max(bounds.Max(), Vec3(bounds.Max().x, floor, bounds.Max().z)));
    }

    /// Whether the shadow of something within these bounds could be in view.
    bool CouldShade(const Bounds& bounds) const { return m_HasShadows && m_ShadowFrustum.Touches(bounds); }
    const Mat4& WorldToShadow() const { return m_WorldToShadow; }
    /// In world units.
    float ShadowTexel() const { return m_ShadowTexel; }
    static int ShadowMapSize();

    /// Sets the uniforms of the include "Backdrop".
    void ApplyBackdrop(Shader& shader) const;

    /// Sets those, and all that the shader "Standard" needs to know of light.
    void Apply(Shader& shader) const;

private:
    void ChooseLights();
    void FitShadows();
    void ApplyLamps(Shader& shader) const;

    /// The point under a viewport position at that height, or the nearest to it that the camera sees.
    Vec3 PointAtHeight(const Vec2& viewport, float height) const;

    const Camera& m_Camera;
    Ref<Atmosphere> m_Atmosphere;
    Ref<Light> m_Sun;
    List<Ref<Light>> m_Lamps;
    float m_GroundHeight = 0;

    /// The heights at which things begin to fade, and are gone. Out of reach when there is no fog.
    Vec2 m_FogRange{-1e4f, -2e4f};

    bool m_HasShadows = false;
    Mat4 m_WorldToShadow{1};
    Frustum m_ShadowFrustum;

    /// In world units.
    float m_ShadowTexel = 0;
};

}  // namespace Engine
