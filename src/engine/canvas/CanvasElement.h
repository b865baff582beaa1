#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

/// A component that works on its object's rectangle. An object that has none is given one that fills its parent.
class CanvasElement : public Component {
public:
    RectTransform& Rect() const;

    /// The size that its contents need, for a SizeFitter. Widths are settled before any height is asked for.
    virtual std::optional<float> PreferredSize(Axis) const { return std::nullopt; }

protected:
    void OnAssembled() override { Rect(); }

private:
    mutable Ref<RectTransform> m_Rect;
};

}  // namespace Engine
