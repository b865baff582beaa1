#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Fades its object and all below it, or shuts them off from input. Groups inside groups combine.
class CanvasGroup final : public CanvasElement {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether every group round an object lets its controls work.
    static bool AllowsInteraction(const SceneObject& object);

    /// A group that is faded out still catches touches.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Math::Clamp01(alpha); }

    /// When false, controls catch touches but do nothing.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// When false, touches pass through to what lies behind.
    bool BlocksTouches() const { return m_BlocksTouches; }
    void SetBlocksTouches(bool blocks) { m_BlocksTouches = blocks; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksTouches = true;
};

}  // namespace Engine
