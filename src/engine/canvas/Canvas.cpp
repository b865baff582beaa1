/*
 * Keeps a canvas matched to the surface it covers and tells where its objects show. Root finds the
 * outermost canvas, whose mode, camera and scaler hold for those nested in it. Fit turns the pixel
 * size and scale factor into a size, scale and position, and runs whenever the canvas is created
 * or enabled, or its mode or camera is set.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Screen.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::m_Mode);
    fields.Add("camera", &Canvas::m_Camera);
    fields.Add("order", &Canvas::m_Order);
    fields.Add("touchable", &Canvas::m_Touchable);
}

const List<Ref<Canvas>>& Canvas::Enabled() {
    return Roster<Canvas>();
}

Canvas& Canvas::Root() const {
    const Ref<SceneObject> parent = Owner().Parent();
    // The search starts at the parent, because from its own object the canvas would find itself.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

void Canvas::SetMode(CanvasMode mode) {
    // On a nested canvas this is stored, but Mode still answers with the root's.
    m_Mode = mode;
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const {
    const Canvas& root = Root();
    if (root.m_Mode == CanvasMode::Overlay) return nullptr;
    return root.m_Camera ? root.m_Camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    m_Camera = camera;
    Fit();
}

Vec2 Canvas::PixelSize() const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(PixelSize()) : 1;
}

Projection Canvas::Project(const SceneObject& object) const {
    const Ref<Camera> camera = Mode() == CanvasMode::World ? WorldCamera() : nullptr;
    // Without a camera, world units already serve as pixels and need no perspective.
    if (!camera) return Projection::Flat(object.WorldMatrix());
    return Projection::Perspective(camera->ViewProjection() * object.WorldMatrix(), camera->PixelSize());
}

void Canvas::Fit() {
    if (m_Mode == CanvasMode::World || !IsRoot() || Owner().IsTemplate()) return;
    const Vec2 pixels = PixelSize();
    const float scale = ScaleFactor();
    if (Rect().Pivot() != Vec2(0.5f)) Rect().SetPivot(Vec2(0.5f));
    // Size times scale gives the surface: 1920 by 1080 pixels at scale 1.5 make 1280 by 720 units.
    Rect().SetSize(pixels / scale);
    Owner().SetLocalScale(Vec3(scale));
    // With the pivot in the middle, this puts the bottom left corner at the origin.
    Owner().SetPosition(Vec3(pixels * 0.5f, 0));
    if (Owner().Parent()) Owner().SetRotation({});
}

void Canvas::OnEnable() {
    Roster<Canvas>().push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Roster<Canvas>().Remove(this);
}

}  // namespace Engine
