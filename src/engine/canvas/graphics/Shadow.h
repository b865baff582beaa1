#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// While it is enabled, the graphic on its object is drawn over a shifted silhouette of itself.
class Shadow final : public CanvasElement {
public:
    static void Describe(Fields<Shadow>& fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    const Vec2& Offset() const { return m_Offset; }

private:
    Color m_Color = Color::Black().WithAlpha(0.35f);
    Vec2 m_Offset{0, -5};
};

}  // namespace Engine
