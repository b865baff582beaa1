#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

enum class ScreenMatch {
    Expand,  ///< The canvas is at least the reference size both ways.
    Shrink,  ///< The canvas is at most the reference size both ways.
    Width,   ///< The canvas is exactly as wide as the reference.
};

/// Keeps the units of its canvas the same on every screen. Without one they are pixels.
class CanvasScaler final : public CanvasElement {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    const Vec2& ReferenceSize() const { return m_ReferenceSize; }
    ScreenMatch Match() const { return m_Match; }
    void SetMatch(ScreenMatch match);

    /// Pixels to a unit, on a surface of that size.
    float ScaleFor(Vec2 pixels) const;

private:
    Vec2 m_ReferenceSize{1080, 1920};
    ScreenMatch m_Match = ScreenMatch::Expand;
};

}  // namespace Engine
