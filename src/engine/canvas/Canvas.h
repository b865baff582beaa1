#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Projection.h"

namespace Engine {

class Camera;

/// In the order in which they are drawn.
enum class CanvasMode {
    World,    ///< Stands in the scene, and is drawn over it by each camera that sees its layer.
    Camera,   ///< As Overlay, but it covers what its camera draws to.
    Overlay,  ///< Covers the screen. Its world units are screen pixels.
};

/// Draws the graphics below it, parents first and then children in order, and lets them be touched.
/// Disabling it hides them while they stay active. One inside another takes the outermost's mode and camera.
class Canvas final : public CanvasElement {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Every enabled canvas, in the order in which they were enabled.
    static const List<Ref<Canvas>>& Enabled();

    /// The outermost canvas round this one; itself when there is none.
    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    CanvasMode Mode() const { return Root().m_Mode; }
    void SetMode(CanvasMode mode);

    /// The main camera, unless another was given. None for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);

    /// Higher orders are drawn later and touched first. A nested canvas with no order keeps its place in its parent.
    int Order() const { return m_Order.value_or(0); }
    bool HasOwnOrder() const { return m_Order.has_value(); }
    void SetOrder(std::optional<int> order) { m_Order = order; }

    bool IsTouchable() const { return m_Touchable; }
    void SetTouchable(bool touchable) { m_Touchable = touchable; }

    /// The size of what it is drawn to, and the pixels of a canvas unit there.
    Vec2 PixelSize() const;
    float ScaleFactor() const;

    /// Where an object on this canvas shows.
    Projection Project(const SceneObject& object) const;

    /// Sizes and scales an outermost canvas to its surface. This happens by itself every frame.
    void Fit();

private:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_Camera;
    std::optional<int> m_Order;
    bool m_Touchable = true;
};

}  // namespace Engine
