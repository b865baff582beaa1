/*
 * Turns a surface size into one scale for the canvas, and refits the canvas when the match
 * changes.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceSize", &CanvasScaler::m_ReferenceSize);
    fields.Add("match", &CanvasScaler::m_Match);
}

void CanvasScaler::SetMatch(ScreenMatch match) {
    m_Match = match;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    const Vec2 ratio = pixels / m_ReferenceSize;
    if (m_Match == ScreenMatch::Width) return ratio.x;
    // With the default reference, 1080 by 2400 pixels give ratios of 1 and 1.25. Expand takes 1,
    // for 1080 by 2400 units; Shrink takes 1.25, for 864 by 1920.
    return m_Match == ScreenMatch::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

}  // namespace Engine
