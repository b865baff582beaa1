/*
 * Moves a content rectangle by finger, by fling or spring, and by scrollbar, all through its
 * anchored position. A drag sets that position from where the finger took hold, while Step, once a
 * frame, either measures the drag's speed or lets Glide carry the content on with it. Range
 * supplies the limits that all of these share. Step ends in Report, which passes the normalized
 * position to the scrollbars and listeners; a bar moved by someone else comes back through
 * FollowScrollbar.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Roster.h"

namespace Engine {

REGISTER_COMPONENT(ScrollView);

namespace {

/// Rates, for each second: at which content springs back, and at which the measured speed follows the finger's.
constexpr float kSpringRate = 16;
constexpr float kTrackingRate = 20;

/// Units a second below which a fling ends, and units within which a spring does.
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.25f;

/// How far content follows a finger that has gone past its end: less and less, and never the whole view.
float Resist(float overshoot, float viewSize) {
    constexpr float kGive = 0.5f;
    // An overshoot of 100 in a view of 200 gives 50 / 1.25 = 40, and one of 1000 gives about 143;
    // the result nears 200 but does not reach it.
    return viewSize > 0 ? overshoot * kGive / (1 + std::abs(overshoot) * kGive / viewSize) : 0;
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::m_Content);
    fields.Add("viewport", &ScrollView::m_Viewport);
    fields.Add("horizontalScrollbar", &ScrollView::m_HorizontalScrollbar);
    fields.Add("verticalScrollbar", &ScrollView::m_VerticalScrollbar);
    fields.Add("horizontal", &ScrollView::m_Horizontal);
    fields.Add("vertical", &ScrollView::m_Vertical);
    fields.Add("movement", &ScrollView::m_Movement);
    fields.Add("inertia", &ScrollView::m_Inertia);
    fields.Add("deceleration", &ScrollView::m_Deceleration);
}

void ScrollView::OnAssembled() {
    CanvasElement::OnAssembled();
    if (const Ref<Graphic> backdrop = GetComponent<Graphic>()) backdrop->SetTouchable(true);
}

void ScrollView::OnEnable() {
    Roster<ScrollView>().push_back(this);
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (const Ref<Scrollbar> bar = ScrollbarOf(axis)) {
            // Paired with RemoveAll in OnDisable, or each new enabling would add another listener.
            bar->onValueChanged.Add(this, [this, axis](float value) { FollowScrollbar(axis, value); });
        }
    }
}

void ScrollView::OnDisable() {
    Roster<ScrollView>().Remove(this);
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (const Ref<Scrollbar> bar = ScrollbarOf(axis)) bar->onValueChanged.RemoveAll(this);
    }
    // Forgets the finger, since a pointer left set would make OnBeginDrag refuse the next one and
    // keep Step from gliding.
    m_Pointer.reset();
    StopMovement();
}

Box2 ScrollView::Range() const {
    const RectTransform& viewport = *Viewport();
    const Box2 view = viewport.LocalBox();

    // Summed step by step, which is exact where a trip through world space would jitter.
    Vec2 origin;
    // Climbs from the content up to the viewport, whose own position is left out. The sum holds as
    // long as nothing on the way is rotated or scaled.
    for (Ref<SceneObject> object = m_Content->Owner(); object && object != &viewport.Owner();
         object = object->Parent()) {
        origin += Vec2(object->LocalPosition());
    }
    // Takes the current scroll back out, which leaves the fixed offset between anchored position
    // and pivot in the viewport's space.
    origin -= m_Content->AnchoredPosition();

    // Content that is smaller than the view rests where its pivot puts it.
    const Vec2 size = glm::max(m_Content->Size(), view.Size());
    // At the highest position the content's lower end meets the view's, at the lowest their upper
    // ends meet. Take a view from -100 to 100, content 500 high with its pivot at the top, and an
    // origin of 100: highest is -100 + 500 - 100 = 300 and lowest is 300 - (500 - 200) = 0.
    // Content that fits gives a range of a single point.
    const Vec2 highest = view.min + size * m_Content->Pivot() - origin;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Box2 range = Range();
    Vec2 position(0, 1);
    for (const Axis axis : {kAxisX, kAxisY}) {
        const float travel = range.Size()[axis];
        // In a range from 0 to 300 an anchored position of 0 reads as 1, the top, and 300 as 0.
        // Content pulled past its end reads below 0 or above 1. The test also avoids dividing by
        // an empty range.
        if (travel > kRestDistance) position[axis] = (range.max - m_Content->AnchoredPosition())[axis] / travel;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const Box2 range = Range();
    Vec2 anchored = m_Content->AnchoredPosition();
    // The inverse of NormalizedPosition; the position is not clamped here.
    anchored[axis] = range.max[axis] - range.Size()[axis] * position;
    m_Content->SetAnchoredPosition(anchored);
    m_Velocity[axis] = 0;
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // The larger part of the movement decides, and a tie counts as vertical.
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? kAxisX : kAxisY);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the content until it lifts; others are ignored.
    if (m_Pointer || !m_Content) return;
    m_Pointer = event.pointerId;
    // Steps back to where the finger was before this event, so that its first movement is not
    // lost.
    m_GrabPoint = Viewport()->ScreenToLocal(event.position - event.delta).value_or(Vec2());
    // Resetting m_LastPosition too keeps the first speed measured from including a jump since the
    // last drag.
    m_GrabPosition = m_LastPosition = m_Content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Viewport()->ScreenToLocal(event.position);
    if (m_Pointer != event.pointerId || !point) return;

    const Box2 range = Range();
    // Measured from the grab instead of adding up deltas, so content that was held back at its end
    // lines up with the finger again once it returns.
    const Vec2 wanted = m_GrabPosition + *point - m_GrabPoint;
    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        const float inside = Math::Clamp(wanted[axis], range.min[axis], range.max[axis]);
        switch (m_Movement) {
            case ScrollMovement::Unrestricted: position[axis] = wanted[axis]; break;
            case ScrollMovement::Clamped: position[axis] = inside; break;
            case ScrollMovement::Elastic:
                // With a range that ends at 300 and a view of 200, a wanted position of 400 gives
                // 300 + 40 = 340.
                position[axis] = inside + Resist(wanted[axis] - inside, Viewport()->Size()[axis]);
                break;
        }
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The velocity stays, and the next Step turns it into a fling.
    if (m_Pointer == event.pointerId) m_Pointer.reset();
}

void ScrollView::Step() {
    if (!m_Content) return;
    // A long frame counts as no more than kLongestDelta, so a hitch does not throw the content
    // far.
    const float seconds = std::min(Time::UnscaledDelta(), Time::kLongestDelta);
    if (!IsDragging()) {
        const Box2 range = Range();
        for (const Axis axis : {kAxisX, kAxisY}) {
            if (Scrolls(axis)) Glide(axis, range, seconds);
        }
    } else if (m_Inertia && seconds > 0) {
        // Measured every frame and not on each drag event, so a finger that rests before lifting
        // lets the speed die away. Without inertia the zero from OnBeginDrag stands, unless
        // SetVelocity changes it.
        const Vec2 position = m_Content->AnchoredPosition();
        const Vec2 speed = (position - std::exchange(m_LastPosition, position)) / seconds;
        // Moves a share of the way to the new speed, a third of it at 60 frames a second, which
        // smooths uneven finger movement.
        m_Velocity = Math::Lerp(m_Velocity, speed, kTrackingRate * seconds);
    }
    Report();
}

void ScrollView::Glide(Axis axis, const Box2& range, float seconds) {
    Vec2 anchored = m_Content->AnchoredPosition();
    float& position = anchored[axis];
    float& velocity = m_Velocity[axis];
    const auto inside = [&] { return Math::Clamp(position, range.min[axis], range.max[axis]); };

    if (const float end = inside(); position != end && m_Movement == ScrollMovement::Elastic) {
        // A critically damped spring, solved exactly, so that long frames cannot unsettle it.
        const float overshoot = position - end;
        // From an overshoot of 40 at rest, a frame of 1/60 s gives a drive of about 10.7 and a
        // decay of about 0.77, which leaves an overshoot of about 38.8.
        const float drive = (velocity + kSpringRate * overshoot) * seconds;
        const float decay = std::exp(-kSpringRate * seconds);
        position = end + (overshoot + drive) * decay;
        velocity = (velocity - kSpringRate * drive) * decay;
        if (std::abs(position - end) < kRestDistance) {
            position = end;
            velocity = 0;
        }
    } else {
        // The power makes the loss independent of the frame rate: at 0.1, two halves of a second
        // keep about 0.32 each, together 0.1. Elastic content coasts here too until it passes its
        // end, when the spring takes over.
        velocity *= std::pow(m_Deceleration, seconds);
        if (std::abs(velocity) < kRestSpeed) velocity = 0;
        position += velocity * seconds;
        // This also brings back content that something else moved out of range.
        if (m_Movement == ScrollMovement::Clamped && position != inside()) {
            position = inside();
            velocity = 0;
        }
    }
    if (anchored != m_Content->AnchoredPosition()) m_Content->SetAnchoredPosition(anchored);
}

void ScrollView::Report() {
    const Vec2 position = NormalizedPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        const Ref<Scrollbar> bar = ScrollbarOf(axis);
        if (!bar) continue;
        const float length = m_Content->Size()[axis];
        // A view of 200 over content of 500 gives a handle of 0.4; the bar clamps values outside
        // its limits.
        bar->SetHandleSize(length > 0 ? Viewport()->Size()[axis] / length : 1);
        // Marks the bar's event as an echo, which FollowScrollbar ignores. The bar clamps to 0 and
        // 1, so otherwise its answer would snap overshot content to its end and stop the spring.
        m_Reporting = true;
        Faults::Guard(bar.Get(), [&] { bar->SetValue(position[axis]); });
        m_Reporting = false;
    }
    // m_Reported starts out empty, so the first report is raised whatever the position is.
    if (std::exchange(m_Reported, position) != position) onValueChanged.Raise(position);
}

void ScrollView::FollowScrollbar(Axis axis, float value) {
    if (!m_Reporting && m_Content) SetNormalizedPosition(axis, value);
}

}  // namespace Engine
