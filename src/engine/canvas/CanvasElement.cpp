/*
 * Finds an element's RectTransform on first use, adding one that stretches if there is none, and
 * remembers it.
 */
#include "engine/canvas/CanvasElement.h"

namespace Engine {

RectTransform& CanvasElement::Rect() const {
    if (m_Rect) return *m_Rect;
    m_Rect = GetComponent<RectTransform>();
    if (!m_Rect) {
        // Read before the rectangle is added, and put back after stretching.
        const Vec2 position = Owner().LocalPosition();
        m_Rect = Owner().AddComponent<RectTransform>();
        m_Rect->Stretch();
        m_Rect->SetAnchoredPosition(position);
    }
    return *m_Rect;
}

}  // namespace Engine
