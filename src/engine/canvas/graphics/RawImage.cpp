/*
 * Draws a texture over its rectangle, either stretched or cropped evenly about its middle.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/canvas/paint/Painter.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Base<Graphic>();
    fields.Add("crop", &RawImage::m_Crop);
}

void RawImage::Paint(Painter& painter) const {
    const Box2 box = Rect().LocalBox();
    if (!m_Texture || box.IsEmpty()) return;
    const Vec2 scale = box.Size() / Vec2(m_Texture->Size());
    // A texture of 200 x 100 in a box of 100 x 100 has scales 0.5 and 1, so half its width and all
    // its height are shown.
    const Vec2 shown = m_Crop ? scale / std::max(scale.x, scale.y) : Vec2(1);
    painter.DrawPicture(*m_Texture, box, {0.5f - shown / 2.0f, 0.5f + shown / 2.0f}, GetColor());
}

}  // namespace Engine
