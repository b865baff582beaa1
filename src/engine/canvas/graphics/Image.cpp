/*
 * Paints a sprite or a plain rectangle, whole or in part. Paint leaves out what has no alpha or
 * area, and PictureBox fits the picture into the rectangle. A partial fill then sets cuts on the
 * painter before PaintWhole draws, so a picture is clipped and not squeezed.
 */
#include "engine/canvas/graphics/Image.h"

namespace Engine {

REGISTER_COMPONENT(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &Image::m_Sprite);
    fields.Add("type", &Image::m_Type);
    fields.Add("fillFrom", &Image::m_FillFrom);
    fields.Add("fill", &Image::m_FillAmount);
    fields.Add("keepAspect", &Image::m_KeepAspect);
    fields.Add("pixelsPerUnitMultiplier", &Image::m_PixelsPerUnitMultiplier);
}

void Image::SetNativeSize() {
    if (m_Sprite) Rect().SetSize(m_Sprite->Size());
}

std::optional<float> Image::PreferredSize(Axis axis) const {
    // Only a picture reports a size; a shape or a missing sprite gives none.
    return m_Sprite && !m_Sprite->IsShape() ? std::optional(m_Sprite->Size()[axis]) : std::nullopt;
}

void Image::Paint(Painter& painter) const {
    if (GetColor().a <= 0 || Rect().LocalBox().IsEmpty()) return;
    const Box2 box = PictureBox();
    if (m_Type != ImageType::Filled || m_FillAmount >= 1) {
        PaintWhole(painter, box);
    } else if (m_FillAmount > 0) {
        // Relies on the order of FillFrom: the two radial values must stay last.
        m_FillFrom >= FillFrom::Clockwise ? PaintRadialFill(painter, box) : PaintLinearFill(painter, box);
    }
}

Box2 Image::PictureBox() const {
    Box2 box = Rect().LocalBox();
    if (!m_KeepAspect || !m_Sprite || m_Sprite->IsShape() || m_Type == ImageType::Sliced) return box;
    const Vec2 scale = box.Size() / m_Sprite->Size();
    // The smaller ratio lets the whole picture fit: one of 100 x 50 in a box of 200 x 200 has
    // ratios 2 and 4, and is shown at 200 x 100.
    const Vec2 half = m_Sprite->Size() * std::min(scale.x, scale.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

void Image::PaintWhole(Painter& painter, const Box2& box) const {
    if (!m_Sprite) {
        painter.DrawRect(box, GetColor());
    } else if (m_Type == ImageType::Sliced && m_PixelsPerUnitMultiplier > 0) {
        // A multiplier of 2 passes a border scale of 0.5. At 0 or below there is no such scale,
        // and the sprite is painted unsliced.
        m_Sprite->PaintSliced(painter, box, GetColor(), 1 / m_PixelsPerUnitMultiplier);
    } else {
        m_Sprite->Paint(painter, box, GetColor());
    }
}

void Image::PaintLinearFill(Painter& painter, const Box2& box) const {
    const Axis axis = m_FillFrom == FillFrom::Left || m_FillFrom == FillFrom::Right ? kAxisX : kAxisY;
    const bool rising = m_FillFrom == FillFrom::Left || m_FillFrom == FillFrom::Bottom;
    Vec2 direction;
    direction[axis] = rising ? 1 : -1;
    const Vec2 start = rising ? box.min : box.max;
    const float length = box.Size()[axis] * m_FillAmount;

    // A shape is shortened so that its end stays round, and only cut once it is as short as it is thick.
    Box2 shown = box;
    // For a shape 100 long and 20 thick, a fill of 0.5 shortens it to 50 with no cut, while 0.1
    // leaves it 20 long and cuts it at 10.
    float shownLength = box.Size()[axis];
    if (m_Sprite && m_Sprite->IsShape()) {
        shownLength = std::min(shownLength, std::max(length, box.Size()[1 - axis]));
        (rising ? shown.max : shown.min)[axis] = start[axis] + direction[axis] * shownLength;
    }
    if (length < shownLength) painter.Cut(start + direction * length, -direction);
    PaintWhole(painter, shown);
    painter.ClearCuts();
}

/// A half at a time, since two cuts can only leave a wedge of up to half a turn.
void Image::PaintRadialFill(Painter& painter, const Box2& box) const {
    const float side = m_FillFrom == FillFrom::Clockwise ? 1 : -1;
    // The way the fill's edge is moving after so many turns. Clockwise, that is (1, 0) at the top
    // and (0, -1) after a quarter, when the edge points right.
    const auto onward = [side](float turns) {
        const float angle = turns * 2 * Math::kPi;
        return Vec2(side * std::cos(angle), -std::sin(angle));
    };
    for (const float from : {0.0f, 0.5f}) {
        if (m_FillAmount <= from) break;
        // A cut keeps the side that its direction points to. A clockwise fill of 0.75 draws the
        // right half in full, and then the left half only up to the edge, which points left by
        // then.
        painter.Cut(box.Center(), {from == 0 ? side : -side, 0});
        if (m_FillAmount < from + 0.5f) painter.Cut(box.Center(), -onward(m_FillAmount));
        PaintWhole(painter, box);
        painter.ClearCuts();
    }
}

}  // namespace Engine
