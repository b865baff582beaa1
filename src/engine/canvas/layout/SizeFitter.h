#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Gives its rectangle the size that the layout, text or picture on its object needs.
class SizeFitter final : public Layout {
public:
    static void Describe(Fields<SizeFitter>& fields);

private:
    void Fit(Axis axis) override;

    bool m_Width = false;
    bool m_Height = false;

    /// Added to what is needed, before the limits apply.
    Vec2 m_Extra;
    Vec2 m_Min;

    /// 0 is no limit.
    Vec2 m_Max;
};

}  // namespace Engine
