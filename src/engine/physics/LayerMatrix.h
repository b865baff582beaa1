#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace Engine {

/// Which layers block and trigger one another: the member "meets" of the asset "Layers". Meeting is mutual.
class LayerMatrix {
public:
    void Read(const Reader& reader);

    LayerMask Met(int layer) const { return layer >= 0 && layer < Layers::kCount ? m_Rows[layer] : LayerMask(); }

private:
    std::array<LayerMask, Layers::kCount> m_Rows;
};

}  // namespace Engine
