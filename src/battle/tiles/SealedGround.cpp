/*
 * Takes a snapshot of the resting tiles as a grid of flags, and uses it to tell whether a box
 * below the ground is out of a camera's sight. The first sealed tile sets the origin, width and
 * depth, which CellOf needs before it can number any cell. Hides casts the box onto two planes and
 * asks IsSealed about the cells it covers. Tiles that move later do not change the grid, so it has
 * to be built again.
 */
#include "battle/tiles/SealedGround.h"

#include "battle/tiles/GroundTile.h"
#include "engine/render/Camera.h"

namespace BW::GamePlay {

SealedGround::SealedGround(const List<Ref<GroundTile>>& tiles) {
    List<Vec2i> sealed;
    for (const Ref<GroundTile>& tile : tiles) {
        if (!tile || !tile->SealsItsCell()) continue;
        if (sealed.empty()) {
            m_Origin = tile->center->Position();
            m_Width = tile->Width();
            m_Depth = tile->TopDepth();
        }
        sealed.push_back(CellOf(tile->center->Position()));
    }
    if (sealed.empty()) return;

    Vec2i last = m_First = sealed.front();
    for (const Vec2i& cell : sealed) {
        m_First = glm::min(m_First, cell);
        last = glm::max(last, cell);
    }
    // Both ends count, so cells -1 to 2 make a size of 4.
    m_Size = last - m_First + 1;
    m_Sealed.resize(size_t(m_Size.x) * m_Size.y);
    for (const Vec2i& cell : sealed) m_Sealed[(cell.y - m_First.y) * m_Size.x + cell.x - m_First.x] = 1;
}

Vec2i SealedGround::CellOf(const Vec3& point) const {
    const Vec3 offset = (point - m_Origin) / m_Width;
    // The origin is the middle of a cell, hence the half: at a width of 5, an offset of 2.4 falls
    // in cell 0 and one of 2.6 in cell 1.
    return {Math::FloorToInt(offset.x + 0.5f), Math::FloorToInt(offset.z + 0.5f)};
}

bool SealedGround::IsSealed(Vec2i cell) const {
    const Vec2i at = cell - m_First;
    // The range is tested before the flag is read, and cells outside the grid count as open.
    return at.x >= 0 && at.y >= 0 && at.x < m_Size.x && at.y < m_Size.y && m_Sealed[at.y * m_Size.x + at.x];
}

bool SealedGround::Hides(const Bounds& bounds, const Camera& camera) const {
    const float surface = m_Origin.y, foot = surface - m_Depth;
    if (m_Sealed.empty() || m_Depth <= 0 || bounds.Max().y >= foot) return false;
    const Vec3 eye = camera.Owner().Position(), forward = camera.Owner().Forward();
    // With the box below the foot and the eye above the surface, or a view that points down, the
    // divisions below never meet zero.
    if (camera.IsOrthographic() ? forward.y >= 0 : eye.y <= surface) return false;

    // Seen from the camera, a box covers on a plane no more than the rectangle round where its corners fall.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float height : {surface, foot}) {
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the corner: 5 takes the upper x, the lower y and the upper z.
            const Vec3 corner(i & 1 ? bounds.Max().x : bounds.Min().x, i & 2 ? bounds.Max().y : bounds.Min().y,
                              i & 4 ? bounds.Max().z : bounds.Min().z);
            // For an eye at height 10 and a corner at -10, the ray crosses height 0 at a factor of
            // 0.5, halfway along.
            const Vec3 crossing = camera.IsOrthographic()
                                      ? corner + forward * ((height - corner.y) / forward.y)
                                      : eye + (corner - eye) * ((eye.y - height) / (eye.y - corner.y));
            low = glm::min(low, Vec2(crossing.x, crossing.z));
            high = glm::max(high, Vec2(crossing.x, crossing.z));
        }
    }
    const Vec2i from = CellOf({low.x, 0, low.y}), to = CellOf({high.x, 0, high.y});
    for (int z = from.y; z <= to.y; ++z) {
        for (int x = from.x; x <= to.x; ++x) {
            // One open cell is enough to let the box be seen.
            if (!IsSealed({x, z})) return false;
        }
    }
    return true;
}

}  // namespace BW::GamePlay
