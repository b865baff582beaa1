#pragma once

#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
}

namespace BW::GamePlay {

class GroundTile;

/// The cells of the ground whose tiles lie whole and at rest, as they are now. Such tiles hide all below them from a
/// camera above, and the shafts of one another.
class SealedGround {
public:
    /// Tiles of one size and one depth, which stand in the middles of their cells.
    explicit SealedGround(const List<Ref<GroundTile>>& tiles);

    /// The cell in which a point lies.
    Vec2i CellOf(const Vec3& point) const;
    bool IsSealed(Vec2i cell) const;

    /// Whether every ray from the camera into the bounds crosses both the ground's surface and the foot of its tiles'
    /// tops within sealed cells, and so meets them first.
    bool Hides(const Bounds& bounds, const Camera& camera) const;

private:
    Vec3 m_Origin;
    float m_Width = 1;
    float m_Depth = 0;
    /// The lowest cell of the grid and its size, which holds a flag for each cell, row by row of x.
    Vec2i m_First, m_Size;
    List<uint8_t> m_Sealed;
};

}  // namespace BW::GamePlay
