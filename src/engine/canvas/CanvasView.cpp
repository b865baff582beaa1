/*
 * Walks the object trees under root canvases and turns them into flat lists of graphics, each with
 * its projection, clip, alpha, order and touch state worked out. RootsOf picks the roots of a
 * mode, and a Walker carries a PlacedGraphic down from each as its running state, storing a copy
 * for every enabled graphic that it places. The lists run from back to front, so the sequence of
 * the roots, of the walk and of the Append calls decides what covers what.
 */
#include "engine/canvas/CanvasView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipMask.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"

namespace Engine {

namespace {

/// Gathers the graphics of outermost canvases of one mode.
class Walker {
public:
    /// Without a view, world units are pixels.
    Walker(Vec2 surface, std::optional<Mat4> view) : m_Surface{{}, surface}, m_View(view) {}

    std::vector<PlacedGraphic> Walk(const std::vector<Canvas*>& roots) {
        for (const Canvas* root : roots) {
            // The rest scale is measured at the root alone, so scaling further down changes an
            // object's projection but not this.
            Visit(root->Owner(), {.clip = m_Surface, .restScale = Project(root->Owner()).PixelsPerUnit()});
        }
        // The sort must be stable: among equal orders the walk's sequence stands, which keeps
        // parents behind their children and earlier roots behind later ones.
        std::ranges::stable_sort(m_Found, {}, &PlacedGraphic::order);
        // Gives the list away, so a walker is good for one walk.
        return std::move(m_Found);
    }

private:
    Projection Project(const SceneObject& object) const {
        const Mat4& world = object.WorldMatrix();
        return m_View ? Projection::Perspective(*m_View * world, m_Surface.max) : Projection::Flat(world);
    }

    // The state comes by value, so what one branch changes does not reach its siblings.
    void Visit(const SceneObject& object, PlacedGraphic state) {
        if (const Canvas* canvas = object.FindComponent<Canvas>()) {
            // Drops the whole branch, unlike a disabled group or mask, which merely has no effect.
            if (!canvas->IsEnabled()) return;
            state.mayBeTouched &= canvas->IsTouchable();
            if (canvas->HasOwnOrder()) {
                state.order = canvas->Order();
                // A canvas with its own order also steps out of the masks above it, yet keeps the
                // alpha and touch state that it inherits.
                state.clip = m_Surface;
            }
        }
        if (const CanvasGroup* group = object.FindComponent<CanvasGroup>(); group && group->IsEnabled()) {
            state.alpha *= Math::Clamp01(group->Alpha());
            state.mayBeTouched &= group->BlocksTouches();
        }

        state.projection = Project(object);
        // Only the object's own graphics are left out. Its children are still visited, as they may
        // lie in front of the camera.
        if (!state.projection.IsBehindCamera()) AddGraphics(object, state);

        if (const ClipMask* mask = object.FindComponent<ClipMask>(); mask && mask->IsEnabled()) {
            // Set after the object's own graphics are added, so a mask clips just what lies below
            // it. Visible intersects with the clip so far, so nested masks can only narrow it.
            state.clip = state.Visible(mask->LocalBox());
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).IsActiveSelf()) Visit(object.Child(i), state);
        }
    }

    void AddGraphics(const SceneObject& object, const PlacedGraphic& state) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
            if (!graphic || !graphic->IsEnabled()) continue;
            PlacedGraphic& placed = m_Found.emplace_back(state);
            placed.graphic = graphic;
            if (!graphic->IsMaskable()) placed.clip = m_Surface;
        }
    }

    Box2 m_Surface;
    std::optional<Mat4> m_View;
    std::vector<PlacedGraphic> m_Found;
};

std::vector<Canvas*> RootsOf(CanvasMode mode) {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) {
        if (canvas->IsRoot() && canvas->Mode() == mode) roots.push_back(canvas.Get());
    }
    return roots;
}

void Append(std::vector<PlacedGraphic>& graphics, const std::vector<PlacedGraphic>& more) {
    graphics.insert(graphics.end(), more.begin(), more.end());
}

}  // namespace

std::vector<PlacedGraphic> CanvasView::Through(const Camera& camera) {
    std::vector<Canvas*> standing = RootsOf(CanvasMode::World);
    std::erase_if(standing, [&](Canvas* canvas) { return !camera.CullingMask().Contains(canvas->Owner().Layer()); });
    const Vec3 forward = camera.Owner().Forward();
    // Negated depth puts the farthest first: depths of 10 and 4 give -10 and -4, so the canvas at
    // 10 goes behind.
    std::ranges::stable_sort(standing, {},
                             [&](Canvas* canvas) { return -glm::dot(canvas->Owner().Position(), forward); });

    std::vector<Canvas*> own = RootsOf(CanvasMode::Camera);
    std::erase_if(own, [&](Canvas* canvas) { return canvas->WorldCamera() != &camera; });

    std::vector<PlacedGraphic> graphics = Walker(camera.PixelSize(), camera.ViewProjection()).Walk(standing);
    // Orders are compared within one walk. A separate walk keeps the camera's own canvases in
    // front of the world ones, whatever their orders.
    Append(graphics, Walker(camera.PixelSize(), std::nullopt).Walk(own));
    return graphics;
}

std::vector<PlacedGraphic> CanvasView::Overlays() {
    std::vector<Canvas*> roots = RootsOf(CanvasMode::Overlay);

    // A camera canvas that finds no camera would otherwise be lost.
    for (Canvas* canvas : RootsOf(CanvasMode::Camera)) {
        if (!canvas->WorldCamera()) roots.push_back(canvas);
    }
    return Walker(Screen::Size(), std::nullopt).Walk(roots);
}

std::vector<PlacedGraphic> CanvasView::OnScreen() {
    std::vector<PlacedGraphic> graphics;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->Target()) Append(graphics, Through(*camera));
    }
    Append(graphics, Overlays());
    return graphics;
}

}  // namespace Engine
