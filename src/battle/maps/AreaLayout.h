#pragma once

#include "battle/scenery/CharacterGrid.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

/// Builds the area on its object from a plan as the file loads: tiles, cover, trimmings, invisible walls and points.
/// The middle of its ground ends up at the origin. See docs/arena.md.
class AreaLayout : public Component {
public:
    /// What one character of the plan stands for.
    struct Cell {
        static void Describe(Fields<Cell>& fields);

        enum class Kind {
            Floor,
            Hole,     ///< Stops walkers.
            Outside,  ///< Stops flyers too.
            Island,   ///< Stops nobody, so its tile must fence itself in.
        };

        Kind kind = Kind::Floor;

        /// One of them is laid.
        List<Ref<SceneObject>> tiles;
        Ref<SceneObject> cover;
        float coverYaw = 0;

        // From the middle of the cell.
        List<Vec3> enemy, hero, boss, sentry, trap;
    };

    static void Describe(Fields<AreaLayout>& fields);

private:
    void OnExpand(const Reader& settings) override;
    void OnValidate() override;

    const Cell& CellAt(Vec2i cell) const { return m_Plan.Meaning(cell, m_Legend); }
    bool IsFloor(Vec2i cell) const { return CellAt(cell).kind == Cell::Kind::Floor; }

    /// On the ground, from the area's corner.
    Vec3 CenterOf(Vec2i cell) const;
    List<Vec3> Points(List<Vec3> Cell::* kind) const;

    void Place(const List<Ref<SceneObject>>& choices, const Vec3& position, float yaw);
    void TrimRim(Vec2i cell);
    void Block(Cell::Kind kind, const std::string& name, const std::string& layer);

    CharacterGrid m_Plan;
    OrderedMap<std::string, Cell> m_Legend;
    float m_TileSize = 5;

    // For the sides of the floor that end in the air: a piece along each, facing out, one on each outer corner, and
    // by chance something that grows just inside.
    List<Ref<SceneObject>> m_Edges, m_Corners, m_Litter;
    float m_LitterChance = 0;
    /// As shares of a tile: how far out from its middle litter lies, and how far either way along the side.
    float m_LitterOut = 0;
    float m_LitterAlong = 0;

    /// Its own, so that a layout always looks the same.
    RandomStream m_Random;
};

}  // namespace BW::GamePlay
