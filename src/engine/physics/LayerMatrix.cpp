/*
 * Fills the rows from layer names, each with the layers it meets.
 */
#include "engine/physics/LayerMatrix.h"

namespace Engine {

void LayerMatrix::Read(const Reader& reader) {
    const Reader meets = reader.Member("meets");
    if (meets.Value().IsNull()) return;

    for (const std::string& name : meets.Keys()) {
        const int layer = Layers::IndexOf(name);
        if (layer < 0) meets.Fail("no layer is named " + name);
        const auto others = meets.Member(name).As<LayerMask>();
        // Added to the row, which may already hold bits mirrored from an earlier name.
        m_Rows.at(layer) = m_Rows.at(layer) | others;
        // Naming a pair on one side is enough.
        for (int other = 0; other < Layers::kCount; ++other) {
            if (others.Contains(other)) m_Rows[other] = m_Rows[other] | LayerMask::Of(layer);
        }
    }
}

}  // namespace Engine
