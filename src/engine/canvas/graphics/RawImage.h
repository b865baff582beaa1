#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

class Texture;

/// Shows a whole texture, such as a camera's target, and nothing while it has none.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Shared<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(Shared<Texture> texture) { m_Texture = std::move(texture); }

    void Paint(Painter& painter) const override;

private:
    Shared<Texture> m_Texture;

    /// Whether the texture keeps its proportions, and loses what then reaches out of the rectangle.
    bool m_Crop = false;
};

}  // namespace Engine
