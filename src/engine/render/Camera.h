#pragma once

#include "engine/core/Action.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

namespace Engine {

class CameraBuffers;
class RenderTarget;

/// Looks along its object's forward axis. Its conversions work without a window.
/// A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point is the same in pixels.
/// The z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// The enabled cameras, in the order in which they were enabled.
    static const List<Ref<Camera>>& All();

    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }

    /// Half the height that an orthographic camera shows, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }

    /// From the top edge to the bottom, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

    float NearClip() const { return m_NearClip; }
    float FarClip() const { return m_FarClip; }

    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    /// Shows where there is neither an object nor a sky. It may be transparent.
    const Color& Background() const { return m_Background; }

    /// Whether it adds bloom and shock waves. Its picture is then opaque.
    bool HasPostProcessing() const { return m_PostProcessing; }
    void SetPostProcessing(bool on) { m_PostProcessing = on; }

    /// Whether what lies within world bounds is wholly hidden behind something else that the camera sees, such as
    /// the ground, and so need not be drawn. Only the game knows what covers what; without an answer all is drawn.
    const Function<bool(const Bounds&)>& Occlusion() const { return m_Occlusion; }
    void SetOcclusion(Function<bool(const Bounds&)> occlusion) { m_Occlusion = std::move(occlusion); }

    /// Without a target it draws to the screen.
    const Shared<RenderTarget>& Target() const { return m_Target; }
    void SetTarget(Shared<RenderTarget> target) { m_Target = std::move(target); }

    Vec2i PixelSize() const;
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum GetFrustum() const { return Frustum(ViewProjection()); }

    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 WorldToScreen(const Vec3& world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorld(const Vec3& screen) const { return ViewportToWorld(screen / Vec3(PixelSize(), 1)); }

    // For drawing, and so only with a window: the targets that it draws through, and the one that it ends on.
    CameraBuffers& Buffers();
    void BindOutput() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what it shows at that distance.
    Vec2 HalfExtent(float depth) const;

    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 300;
    LayerMask m_CullingMask = LayerMask::All();
    Color m_Background = Color::Black();
    bool m_PostProcessing = false;
    Shared<RenderTarget> m_Target;
    Shared<CameraBuffers> m_Buffers;
    Function<bool(const Bounds&)> m_Occlusion;
};

}  // namespace Engine
