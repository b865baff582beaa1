#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A handle that slides in its parent's rectangle. The value runs from 0 at the left or bottom to 1.
class Scrollbar final : public Control, public DragHandler {
public:
    static void Describe(Fields<Scrollbar>& fields);

    float Value() const { return m_Value; }

    /// Clamps, and reports a change before it returns.
    void SetValue(float value);

    /// The share of the track that the handle covers. A handle that covers all of it is hidden.
    float HandleSize() const { return m_HandleSize; }
    void SetHandleSize(float size);

    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    void OnEnable() override;
    Axis SlideAxis() const { return m_Vertical ? kAxisY : kAxisX; }
    void PlaceHandle();

    /// May be absent, for a bar that only reports.
    Ref<RectTransform> m_Handle;
    bool m_Vertical = true;
    float m_Value = 1;
    float m_HandleSize = 0.2f;
};

}  // namespace Engine
