/*
 * Works out a rectangle from its anchors, pivot, position and size delta, and moves its object to
 * match. The setters change those inputs and lead to Place, which derives the size and the local
 * position and hands a changed box on to the rectangles below. m_PlacedAt holds where the object
 * was last put, so a direct move shows up as a difference and is folded into the position. Screen
 * queries go through the canvas above, or take world units as pixels when there is none.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

REGISTER_COMPONENT(RectTransform);

namespace {

Projection ProjectionOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->Project(object) : Projection::Flat(object.WorldMatrix());
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("position", &RectTransform::m_Position);
    fields.Add("size", &RectTransform::m_SizeDelta);
    fields.Shorthand("anchor", &RectTransform::ReadAnchor);
    fields.Add("anchorMin", &RectTransform::m_AnchorMin);
    fields.Add("anchorMax", &RectTransform::m_AnchorMax);
    fields.Shorthand("pivot", &RectTransform::ReadPivot);
    fields.Add("pivotPoint", &RectTransform::m_Pivot);
    fields.Shorthand("margins", &RectTransform::ReadMargins);
    fields.Add("placedAt", &RectTransform::m_PlacedAt);
}

/// An axis that stretches drops its size, so that a template with a size can be made to stretch.
void RectTransform::ReadAnchor(const Reader& reader) {
    const auto anchor = reader.As<Anchor>();
    m_AnchorMin = anchor.min;
    m_AnchorMax = anchor.max;
    m_Pivot = anchor.Point();
    // Chosen for each axis: the size stays where both anchors are equal and becomes 0 where they
    // differ.
    m_SizeDelta = glm::mix(Vec2(), m_SizeDelta, glm::equal(anchor.min, anchor.max));
}

void RectTransform::ReadPivot(const Reader& reader) {
    m_Pivot = reader.As<Anchor>().Point();
}

/// Only the axes that stretch have margins.
void RectTransform::ReadMargins(const Reader& reader) {
    const auto margins = reader.As<Insets>();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (m_AnchorMin[axis] == m_AnchorMax[axis]) continue;
        m_SizeDelta[axis] = -margins.Total()[axis];
        // Relies on the anchors and pivot already being set. Margins of 10 and 30 with a pivot of
        // 0.5 give a size delta of -40 and a position of 10 - 20 = -10, which puts the low edge 10
        // inside the parent.
        m_Position[axis] = margins.Low()[axis] + m_SizeDelta[axis] * m_Pivot[axis];
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_Position = position;
    // Cancels any direct move so far. Without this, Place would add that distance to the position
    // just given.
    m_PlacedAt = Owner().LocalPosition();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_SizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_SizeDelta = max - min;
    // The reverse of OffsetMin: the pivot lies its share of the size delta above the lower offset.
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

void RectTransform::Stretch() {
    m_AnchorMin = Vec2(0);
    m_AnchorMax = Vec2(1);
    SetOffsets({}, {});
}

void RectTransform::SetSize(Vec2 size) {
    // Solves the size formula in Place for the delta. To be 300 wide in a parent of 400 with
    // anchors 0 and 1, the delta is -100.
    SetSizeDelta(size - ParentBox().Size() * (m_AnchorMax - m_AnchorMin));
}

void RectTransform::SetSize(Axis axis, float size) {
    if (m_Size[axis] == size) return;
    m_SizeDelta[axis] = size - ParentBox().Size()[axis] * (m_AnchorMax - m_AnchorMin)[axis];
    Place();
}

void RectTransform::SetFixedSize(Axis axis, float size) {
    // Both anchors meet at the point between them that the pivot marks, so AnchorPoint and the
    // anchored position stay as they were. Anchors 0 and 1 with a pivot of 0.25 both become 0.25.
    m_AnchorMin[axis] = m_AnchorMax[axis] = Math::LerpUnclamped(m_AnchorMin[axis], m_AnchorMax[axis], m_Pivot[axis]);
    m_SizeDelta[axis] = size;
    Place();
}

void RectTransform::SetSpan(Axis axis, float start, float size) {
    SetFixedSize(axis, size);
    Vec2 position = AnchoredPosition();
    // The pivot's place in the parent, less the anchor point. A start of 20, a size of 50 and a
    // pivot of 0.5 put the pivot at 45; with the anchor point at 0, that is the position.
    position[axis] = start + size * m_Pivot[axis] - AnchorPoint(ParentBox())[axis];
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Box2 box = LocalBox();
    const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(box.min.x, box.min.y), corner(box.min.x, box.max.y), corner(box.max.x, box.max.y),
            corner(box.max.x, box.min.y)};
}

Box2 RectTransform::ScreenBox() const {
    return ProjectionOf(Owner()).Cover(LocalBox());
}

void RectTransform::KeepOnScreenWithin(const Box2& pixels) {
    const Box2 shown = ScreenBox();
    // Nothing can be measured from an empty box, and the division below needs a size that is not
    // zero.
    if (shown.IsEmpty()) return;
    const Vec2 unitsPerPixel = Size() / shown.Size();
    SetAnchoredPosition(AnchoredPosition() + shown.ShiftInto(pixels) * unitsPerPixel);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
    const std::optional<Vec2> local = ScreenToLocal(pixel);
    return local && LocalBox().Contains(*local);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
    return ProjectionOf(Owner()).ToLocal(pixel);
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 pixel) const {
    const std::optional<Vec2> local = ScreenToLocal(pixel);
    return local ? std::optional(Owner().TransformPoint(Vec3(*local, 0))) : std::nullopt;
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

void RectTransform::OnParentChanged(Keep keep) {
    // To keep the pose, the position is measured afresh from the new parent's anchor point, so
    // Place leaves the object where it is. Otherwise the anchored position is kept, and the object
    // moves to suit its new parent.
    if (keep == Keep::WorldPose) {
        m_PlacedAt = Owner().LocalPosition();
        m_Position = m_PlacedAt - AnchorPoint(ParentBox());
    }
    Place();
}

Box2 RectTransform::ParentBox() const {
    const Ref<RectTransform> parent = ParentRect();
    return parent ? parent->LocalBox() : Box2{};
}

Vec2 RectTransform::AnchorPoint(const Box2& parent) const {
    // In a parent from 0 to 200, anchors of 0.5 and 1 with a pivot of 0.5 meet at 0.75, which is
    // 150.
    return parent.min + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Place() {
    const Box2 parent = ParentBox();
    // Must come before m_PlacedAt changes, as it takes in any direct move: an object placed at 100
    // and found at 130 adds 30 to its position.
    m_Position = AnchoredPosition();
    m_PlacedAt = AnchorPoint(parent) + m_Position;
    m_Size = parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    Owner().SetLocalPosition(Vec3(m_PlacedAt, Owner().LocalPosition().z));
    // Children are placed relative to this box, so a plain move need not reach them. The first
    // call finds no stored box and so always places them. The new box is stored before going down.
    if (std::exchange(m_ChildrenBox, LocalBox()) != LocalBox()) PlaceChildren(Owner());
}

void RectTransform::PlaceChildren(const SceneObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i);
        RectTransform* rect = child.FindComponent<RectTransform>();
        // A child with a rectangle sees to those below it in its own Place. One without is looked
        // through, so rectangles further down still follow.
        rect ? rect->Place() : PlaceChildren(child);
    }
}

}  // namespace Engine
