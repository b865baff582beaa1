#pragma once

#include <array>

#include "engine/canvas/Anchor.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Gives an object a rectangle that is anchored in the nearest one above it. Y is up, and the object's origin is the
/// pivot. Every change reads back at once, here and below, and the object may also be moved directly.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Shares of the parent's rectangle. Where they differ, the rectangle stretches with its parent.
    const Vec2& AnchorMin() const { return m_AnchorMin; }
    const Vec2& AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, m_AnchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(m_AnchorMin, max); }

    /// A share of its own size. Changing it keeps the anchored position, and so shifts the rectangle.
    const Vec2& Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return m_Position + (Vec2(Owner().LocalPosition()) - m_PlacedAt); }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the span of its anchors: its size, unless it stretches. May be negative.
    const Vec2& SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// Of the bottom left corner from the lower anchor, and of the top right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + m_SizeDelta * (1.0f - m_Pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    /// Fills its parent.
    void Stretch();

    /// The size that results, whatever the anchors.
    const Vec2& Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);

    /// Also ends any stretching along that axis, so that the size holds when the parent's changes.
    void SetFixedSize(Axis axis, float size);

    /// Lays it along one axis of its parent, from `start` in the parent's own space, as layouts do.
    void SetSpan(Axis axis, float start, float size);

    /// In its own space.
    Box2 LocalBox() const { return {-m_Size * m_Pivot, m_Size * (1.0f - m_Pivot)}; }

    /// Bottom left, top left, top right, bottom right. But for world canvases, world units are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;

    /// The pixels that it covers, through its canvas's camera if there is one.
    Box2 ScreenBox() const;
    bool ContainsScreenPoint(Vec2 pixel) const;

    /// Slides it, by its anchored position, until the pixels that it covers lie within those, as far as it fits.
    void KeepOnScreenWithin(const Box2& pixels);

    /// The point of its plane that shows at a pixel, in its own space or the world's. None when it has no area.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    std::optional<Vec3> ScreenToWorld(Vec2 pixel) const;

    /// The rectangle that it is anchored in. Objects without one are looked through.
    Ref<RectTransform> ParentRect() const;

    void OnFieldsChanged() override { Place(); }

private:
    void ReadAnchor(const Reader& reader);
    void ReadPivot(const Reader& reader);
    void ReadMargins(const Reader& reader);

    void OnAssembled() override { Place(); }
    void OnParentChanged(Keep keep) override;

    Box2 ParentBox() const;
    Vec2 AnchorPoint(const Box2& parent) const;
    void Place();
    static void PlaceChildren(const SceneObject& parent);

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_Position;
    Vec2 m_SizeDelta{100};

    /// Where this last put its object. Any distance from there is somebody else's move, and adds to the position.
    Vec2 m_PlacedAt;
    Vec2 m_Size;

    /// The local box in which the children were last placed.
    std::optional<Box2> m_ChildrenBox;
};

}  // namespace Engine
