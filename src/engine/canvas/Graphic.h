#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

class Material;
class Painter;

/// What a graphic has to say, for those who cannot look at it.
struct TextReport {
    std::string text;
    bool isCutOff = false;
    bool lacksGlyph = false;
};

/// Anything that a canvas draws, in its object's rectangle.
class Graphic : public CanvasElement {
public:
    static void Describe(Fields<Graphic>& fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Whether it catches touches, however transparent it is. The graphic on a control's own object always does.
    bool IsTouchable() const { return m_Touchable; }
    void SetTouchable(bool touchable) { m_Touchable = touchable; }

    /// Whether a ClipMask above it applies.
    bool IsMaskable() const { return m_Maskable; }
    void SetMaskable(bool maskable) { m_Maskable = maskable; }

    /// None by default. The canvas reads its properties "_Grey", "_Glow" and "_ShineLocation".
    const Asset<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Asset<Material> material) { m_Material = std::move(material); }

    /// Multiplies its colour on screen. Controls dim their graphic with it.
    float Brightness() const { return m_Brightness; }
    void SetBrightness(float brightness) { m_Brightness = brightness; }

    /// The part of its own space that catches touches.
    Box2 TouchBox() const;

    /// Draws in its own space. The painter applies the alpha of groups, masks, the material and any shadow.
    virtual void Paint(Painter& painter) const = 0;

    /// None for a graphic that is no text.
    virtual std::optional<TextReport> ReportText() const { return std::nullopt; }

private:
    Color m_Color;
    Asset<Material> m_Material;

    /// How far outside its rectangle it still catches touches.
    Insets m_TouchMargin;
    float m_Brightness = 1;
    bool m_Touchable = false;
    bool m_Maskable = true;
};

}  // namespace Engine
