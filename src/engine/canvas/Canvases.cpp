/*
 * Steps the canvases, and answers what can be seen or touched at the moment. Each query takes a
 * new list from CanvasView::OnScreen and filters it with the helpers here. Foremost decides what a
 * touch hits, and FindTouchPoint tries its points through it, so the points reported agree with
 * HitTest. PointerRouter::PressReceiver leads from a graphic that was hit to the object that hears
 * the press.
 */
#include "engine/canvas/Canvases.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasView.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/input/PointerRouter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Roster.h"

namespace Engine {

namespace {

using View = std::vector<PlacedGraphic>;

bool CatchesTouches(const PlacedGraphic& placed) {
    return placed.mayBeTouched && placed.graphic->IsTouchable();
}

Graphic* Foremost(const View& view, Vec2 pixel) {
    // The list runs from back to front, so the search starts at its end. The clip is tested as
    // well as the touch box, so a touch margin does not reach past a mask.
    for (auto placed = view.rbegin(); placed != view.rend(); ++placed) {
        if (!CatchesTouches(*placed) || !placed->clip.Contains(pixel)) continue;
        const std::optional<Vec2> local = placed->projection.ToLocal(pixel);
        if (local && placed->graphic->TouchBox().Contains(*local)) return placed->graphic;
    }
    return nullptr;
}

std::optional<Box2> ShownBox(const PlacedGraphic& placed) {
    constexpr float kFaintest = 0.01f;
    const Box2 box = placed.Visible(placed.graphic->Rect().LocalBox());
    // This alpha is that of the groups above; the graphic's own colour is not looked at.
    return placed.alpha < kFaintest || box.IsEmpty() ? std::nullopt : std::optional(box);
}

/// Tries the middle first, and then points round it, as a part of the box may be covered.
std::optional<Vec2> FindTouchPoint(const View& view, const Box2& box, const Function<bool(SceneObject&)>& isWanted) {
    for (const float y : {0.5f, 0.15f, 0.85f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            // In a box of 200 by 100 pixels at the origin, the points run (100, 50), (30, 50),
            // (170, 50), (100, 15) and so on, 15 at most.
            Vec2 pixel = box.min + box.Size() * Vec2(x, y);
            const Graphic* hit = Foremost(view, pixel);
            if (hit && isWanted(hit->Owner())) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

void Canvases::Step() {
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) canvas->Fit();
    Faults::Guard(nullptr, Layout::SettleAll);
    // Loops over a list built beforehand, so views that come or go during a Step do not disturb
    // it. Each is therefore checked again at its turn.
    for (const Ref<ScrollView>& view : List<Ref<ScrollView>>(Roster<ScrollView>())) {
        if (view && view->IsActiveAndEnabled()) Faults::Guard(view.Get(), [&] { view->Step(); });
    }
}

Ref<Graphic> Canvases::HitTest(Vec2 pixel) {
    return Foremost(CanvasView::OnScreen(), pixel);
}

List<VisibleControl> Canvases::VisibleControls() {
    const View view = CanvasView::OnScreen();
    List<VisibleControl> controls;
    for (const PlacedGraphic& placed : view) {
        // Asks the graphic alone and not mayBeTouched, so a control in a group that lets touches
        // through is still listed.
        const std::optional<Box2> box = placed.graphic->IsTouchable() ? ShownBox(placed) : std::nullopt;
        const Ref<SceneObject> object = box ? PointerRouter::PressReceiver(placed.graphic->Owner()) : nullptr;
        // Several graphics can lead to one object, which is listed once. The rearmost of them that
        // shows gives the box.
        if (!object || std::ranges::count(controls, object, &VisibleControl::object) > 0) continue;

        // A graphic in front does not count as cover when its press goes to the same object.
        const auto reachesIt = [object](SceneObject& hit) { return PointerRouter::PressReceiver(hit) == object; };
        const Ref<Control> control = object->GetComponent<Control>();
        controls.push_back(
            {object, *box, FindTouchPoint(view, *box, reachesIt), !control || control->IsInteractable()});
    }
    return controls;
}

List<VisibleText> Canvases::VisibleTexts() {
    List<VisibleText> texts;
    for (const PlacedGraphic& placed : CanvasView::OnScreen()) {
        // The colour's alpha is tested here because ShownBox leaves it out.
        const std::optional<Box2> box = placed.graphic->GetColor().a > 0 ? ShownBox(placed) : std::nullopt;
        const std::optional<TextReport> report = box ? placed.graphic->ReportText() : std::nullopt;
        if (report && !report->text.empty()) texts.push_back({placed.graphic, *box, *report});
    }
    return texts;
}

std::optional<Box2> Canvases::VisibleBox(const SceneObject& object) {
    std::optional<Box2> whole;
    for (const PlacedGraphic& placed : CanvasView::OnScreen()) {
        const std::optional<Box2> box = placed.graphic->Owner().IsWithin(object) ? ShownBox(placed) : std::nullopt;
        // Grows to hold both: (0, 0) to (10, 10) and (20, 5) to (30, 15) give (0, 0) to (30, 15).
        if (box) whole = whole ? Box2{glm::min(whole->min, box->min), glm::max(whole->max, box->max)} : *box;
    }
    return whole;
}

std::optional<Vec2> Canvases::TouchPoint(SceneObject& object) {
    // A press on a control inside it would not reach it.
    const auto reachesIt = [&object, own = PointerRouter::PressReceiver(object)](SceneObject& hit) {
        // When the object itself hears presses, the hit must pass its press to it. Otherwise
        // anything within the object will do.
        return hit.IsWithin(object) && (own != &object || PointerRouter::PressReceiver(hit) == own);
    };
    const View view = CanvasView::OnScreen();
    for (const PlacedGraphic& placed : view) {
        if (!CatchesTouches(placed) || !placed.graphic->Owner().IsWithin(object)) continue;
        const std::optional<Box2> box = ShownBox(placed);
        // A graphic that yields no point does not end the search, as another within the object may
        // still be reachable.
        if (const auto point = box ? FindTouchPoint(view, *box, reachesIt) : std::nullopt) return point;
    }
    return std::nullopt;
}

}  // namespace Engine
