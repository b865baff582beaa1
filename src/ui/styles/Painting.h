#pragma once

#include "engine/canvas/Graphic.h"
#include "framework/Namespaces.h"

namespace BW::UI {

/// Gives every graphic that still exists a colour; with `keepAlpha`, only its red, green and blue.
inline void PaintAll(const List<Ref<Graphic>>& graphics, const Color& color, bool keepAlpha) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) graphic->SetColor(keepAlpha ? color.WithAlpha(graphic->GetColor().a) : color);
    }
}

}  // namespace BW::UI
