/*
 * Turns a character plan into an arena as its settings load. OnExpand reads the fields, lays
 * tiles, cover and rim pieces cell by cell, then adds the invisible boxes; OnValidate hands size,
 * ground height and points to the AreaManager on the same object. Both rely on CenterOf, which
 * puts the ground one tile size above the object. Pieces are picked from one random stream, so the
 * order of the Place calls shapes the layout.
 */
#include "battle/maps/AreaLayout.h"

#include "battle/maps/AreaManager.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {
namespace {

/// In the order of their yaw.
const Vec2i kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Invisible walls reach from below the ground to above any jump.
constexpr float kWallFoot = -3;
constexpr float kWallTop = 12;

}  // namespace

REGISTER_COMPONENT(AreaLayout);

void AreaLayout::Cell::Describe(Fields<Cell>& fields) {
    fields.Add("kind", &Cell::kind);
    fields.Add("tiles", &Cell::tiles);
    fields.Add("cover", &Cell::cover);
    fields.Add("coverYaw", &Cell::coverYaw);
    fields.Add("enemy", &Cell::enemy);
    fields.Add("hero", &Cell::hero);
    fields.Add("boss", &Cell::boss);
    fields.Add("sentry", &Cell::sentry);
    fields.Add("trap", &Cell::trap);
}

void AreaLayout::Describe(Fields<AreaLayout>& fields) {
    fields.Add("plan", &AreaLayout::m_Plan);
    fields.Add("legend", &AreaLayout::m_Legend);
    fields.Add("tileSize", &AreaLayout::m_TileSize);
    fields.Add("edges", &AreaLayout::m_Edges);
    fields.Add("corners", &AreaLayout::m_Corners);
    fields.Add("litter", &AreaLayout::m_Litter);
    fields.Add("litterChance", &AreaLayout::m_LitterChance);
    fields.Add("litterOut", &AreaLayout::m_LitterOut);
    fields.Add("litterAlong", &AreaLayout::m_LitterAlong);
}

void AreaLayout::OnExpand(const Reader& settings) {
    FieldsOf<AreaLayout>().Read(settings, this);

    const Vec2 size = Vec2(m_Plan.Size()) * m_TileSize;
    // Lowered by one tile size because CenterOf lies that far up, which brings the ground to
    // height 0. A plan of 6 by 4 cells of size 5 puts the object at (-15, -5, -10).
    Owner().SetLocalPosition({-size.x / 2, -m_TileSize, -size.y / 2});

    for (const Vec2i& cell : m_Plan.Cells()) {
        const Cell& meaning = CellAt(cell);
        Place(meaning.tiles, CenterOf(cell), 0);
        if (meaning.cover) Place({meaning.cover}, CenterOf(cell), meaning.coverYaw);
        if (IsFloor(cell)) TrimRim(cell);
    }
    Block(Cell::Kind::Hole, "Holes", "Hole");
    Block(Cell::Kind::Outside, "Walls", "Boundary");
}

void AreaLayout::OnValidate() {
    // An area never picks its last spawn point by the view, so that one is a repeat.
    List<Vec3> spawns = Points(&Cell::enemy);
    if (!spawns.empty()) spawns.push_back(Vec3(spawns.front()));

    const Ref<AreaManager> area = GetComponent<AreaManager>();
    area->SetAreaSize(Vec3(m_Plan.Size().x, 1, m_Plan.Size().y) * m_TileSize);
    // Needs the size set just before, since this call also fits the catcher to it. The points go
    // in as world positions, and the manager stores them as offsets.
    area->SetGroundHeight(m_TileSize)
        .SetEnemySpawnPositions(spawns)
        .SetHeroSpawnPositions(Points(&Cell::hero))
        .SetBossSpawnPositions(Points(&Cell::boss))
        .SetSentrySpawnPositions(Points(&Cell::sentry))
        .SetTrapPositions(Points(&Cell::trap));
}

Vec3 AreaLayout::CenterOf(Vec2i cell) const {
    return (Vec3(cell.x, 0, cell.y) + Vec3(0.5f, 1, 0.5f)) * m_TileSize;
}

List<Vec3> AreaLayout::Points(List<Vec3> Cell::* kind) const {
    List<Vec3> points;
    for (const Vec2i& cell : m_Plan.Cells()) {
        for (const Vec3& offset : CellAt(cell).*kind) points.push_back(Owner().TransformPoint(CenterOf(cell) + offset));
    }
    return points;
}

void AreaLayout::Place(const List<Ref<SceneObject>>& choices, const Vec3& position, float yaw) {
    // Returns before the draw, so an empty list leaves the random stream untouched.
    if (choices.empty()) return;
    const Ref<SceneObject> piece = Clone(choices[m_Random.Range(0, choices.Count())], Owner());
    piece->SetLocalPosition(position);
    piece->SetLocalRotation(Math::FromYaw(yaw));
}

void AreaLayout::TrimRim(Vec2i cell) {
    for (int side = 0; side < 4; ++side) {
        if (IsFloor(cell + kSides[side])) continue;

        const float yaw = 90.0f * static_cast<float>(side);
        Place(m_Edges, CenterOf(cell), yaw);
        // Looking only at the next side gives each outer corner one piece: with +z and +x open,
        // side 0 lays it at yaw 0, and side 1 adds another only if -z is open too.
        if (!IsFloor(cell + kSides[(side + 1) % 4])) Place(m_Corners, CenterOf(cell), yaw);
        if (m_Random.Value() < m_LitterChance) {
            // Drawn in its own statement, as two draws among one call's arguments would have no
            // fixed order.
            const Vec3 offset(m_Random.Range(-m_LitterAlong, m_LitterAlong), 0, m_LitterOut);
            Place(m_Litter, CenterOf(cell) + Math::FromYaw(yaw) * offset * m_TileSize, m_Random.Range(0.0f, 360.0f));
        }
    }
}

/// One box for each run of such cells along x, in the plan and in the ring around it.
void AreaLayout::Block(Cell::Kind kind, const std::string& name, const std::string& layer) {
    const Ref<SceneObject> holder = SceneObject::Create(name, Owner());
    holder->SetLayer(Layers::IndexOf(layer));

    const Vec2i size = m_Plan.Size();
    for (int z = -1; z <= size.y; ++z) {
        for (int x = -1; x <= size.x; ++x) {
            // A run ends at the first cell that does not match, so the loop's own step may skip
            // that cell. Cells 2 to 4 give first = 2 and x = 5, a box three tiles wide.
            const int first = x;
            while (x <= size.x && CellAt({x, z}).kind == kind) ++x;
            if (x == first) continue;

            const Ref<BoxCollider> box = holder->AddComponent<BoxCollider>();
            // The height adds (12 - 3) / 2 = 4.5, so a box 15 high spans -3 to 12 from the ground.
            box->SetCenter((CenterOf({first, z}) + CenterOf({x - 1, z}) + Math::kUp * (kWallTop + kWallFoot)) / 2.0f);
            box->SetSize({static_cast<float>(x - first) * m_TileSize, kWallTop - kWallFoot, m_TileSize});
            box->SetMaterial(GameSettings::PhysicalMatObstacle());
        }
    }
}

}  // namespace BW::GamePlay
