/*
 * Turns a stored layout into pooled block objects on a grid and hands the resulting spawn points
 * and ground tiles to the area manager. SetArea prepares a layout and has to come before any
 * building. CreateArea then replaces everything at once, while IECreateNextAreaSmoothly shifts the
 * grid under the hero, keeps what fits and raises what is missing over several frames. All of them
 * share m_CellsAndBlocks, the record of what stands in which cell, and the corner cells, from
 * which the area's size and the path finder's bounds are derived.
 */
#include "battle/blocks/BlockMapCreator.h"

#include <fmt/format.h>

#include "battle/maps/AreaManager.h"
#include "battle/tiles/GroundTile.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/BoxCollider.h"

namespace BW {
namespace {

using Type = Data::Block::Type;

/// The order in which a block's sides are checked.
const Vec2i kSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// Includes the diagonals, so that SetBlock also closes the corners of a wall.
const Vec2i kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// Seconds: for the dropped blocks to fall, and for the raised ones to settle.
constexpr float kFallTime = 1;
constexpr float kSettleTime = 1;

int Wrap(int index, int count) {
    // The remainder of a negative number is negative in C++, hence the second step: with 5
    // layouts, -1 gives 4 and 7 gives 2. The count must not be 0, which the callers check first.
    return (index % count + count) % count;
}

Ref<GroundTile> TileOf(const BlockObject& object) {
    return object.GetComponent<GroundTile>();
}

}  // namespace

REGISTER_COMPONENT(BlockMapCreator);

void BlockMapCreator::Describe(Fields<BlockMapCreator>& fields) {
    fields.Add("m_Astar", &BlockMapCreator::m_Astar);
    fields.Add("m_AreaManager", &BlockMapCreator::m_AreaManager);
    fields.Add("m_TileSize", &BlockMapCreator::m_TileSize);
    fields.Add("m_BlockMapCollection", &BlockMapCreator::m_BlockMapCollection);
    fields.Add("m_PlatformBlock", &BlockMapCreator::m_PlatformBlock);
    fields.Add("m_PlayerBlock", &BlockMapCreator::m_PlayerBlock);
    fields.Add("m_SentryBlock", &BlockMapCreator::m_SentryBlock);
    fields.Add("m_BossBlock", &BlockMapCreator::m_BossBlock);
    fields.Add("m_SpearsBlock", &BlockMapCreator::m_SpearsBlock);
    fields.Add("m_BoundaryBlock", &BlockMapCreator::m_BoundaryBlock);
    fields.Add("m_ObstacleBlock", &BlockMapCreator::m_ObstacleBlock);
    fields.Add("m_FlyingAIPath", &BlockMapCreator::m_FlyingAIPath);
}

void BlockMapCreator::OnValidate() {
    if (!m_AreaManager) m_AreaManager = Owner().GetComponentInParent<AreaManager>();
    if (m_FlyingAIPath || !m_Astar) return;
    if (const Ref<BoxCollider> floor = m_Astar->Owner().GetComponentInChildren<BoxCollider>()) {
        m_FlyingAIPath = &floor->Owner();
    }
}

// Grid

Vec3 BlockMapCreator::CellToLocalPos(Vec2i cell, bool center) const {
    // A cell's y runs along world z. With tiles of 5, cell (2, 3) has its corner at (10, 0, 15)
    // and its centre at (12.5, 0, 17.5).
    const Vec3 corner = Vec3(cell.x, 0, cell.y) * m_TileSize;
    return center ? corner + Vec3(m_TileSize / 2, 0, m_TileSize / 2) : corner;
}

Vec3 BlockMapCreator::CellToWorldPos(Vec2i cell, bool center) const {
    return Owner().Position() + CellToLocalPos(cell, center);
}

Vec2i BlockMapCreator::LocalPosTocell(Vec3 localPos) const {
    // Rounds down rather than towards zero: x = -1 with tiles of 5 belongs to cell -1, where
    // truncation would give cell 0.
    return {Math::FloorToInt(localPos.x / m_TileSize), Math::FloorToInt(localPos.z / m_TileSize)};
}

Vec2i BlockMapCreator::WorldPosToCell(Vec3 worldPos) const {
    return LocalPosTocell(worldPos - Owner().Position());
}

// Pools

List<std::pair<Data::Block::Type, BlockObjectPool*>> BlockMapCreator::Pools() {
    // The one table that links types to pools. Spawning, releasing and clearing all go through it,
    // so a pool left out would be neither used nor emptied.
    return {{Type::Boundary, &m_BoundaryBlock}, {Type::Platform, &m_PlatformBlock}, {Type::Hero, &m_PlayerBlock},
            {Type::Boss, &m_BossBlock},         {Type::Sentry, &m_SentryBlock},     {Type::SpearTrap, &m_SpearsBlock},
            {Type::Obstacle, &m_ObstacleBlock}};
}

BlockObjectPool* BlockMapCreator::GetBlockObjectPool(Block::Type type) {
    for (const auto& [poolType, pool] : Pools()) {
        if (poolType == type) return pool;
    }
    return nullptr;
}

BlockObjectPool* BlockMapCreator::PoolOf(const Ref<BlockObject>& object) {
    for (const auto& [type, pool] : Pools()) {
        if (pool->FindFromActive(object)) return pool;
    }
    return nullptr;
}

// A rebuild may have given the object another type, so it goes back to the pool that handed it out, which alone
// will take it.
void BlockMapCreator::Release(const Ref<BlockObject>& object) {
    if (BlockObjectPool* pool = PoolOf(object)) pool->Release(object);
}

Ref<BlockObject> BlockMapCreator::SpawnBlock(Block::Type type, Vec3 position) {
    BlockObjectPool* pool = GetBlockObjectPool(type);
    // A type without a pool is shown as a platform, and the object then carries the type of that
    // prefab rather than the one asked for.
    if (!pool) pool = &m_PlatformBlock;

    const Ref<BlockObject> object = pool->Spawn(position, true);
    // A copy that stood in for another type comes back with that type.
    object->type = pool->Prefab()->type;
    object->Owner().SetName(fmt::format("{}_Block", EnumName(object->type)));
    object->Owner().SetActive(true);
    object->CreateDecoration();
    return object;
}

// Layouts

void BlockMapCreator::ComputeCorners(const BlockMap& area) {
    m_BotLeftCell = m_TopRightCell = Vec2i(0);
    for (int i = 0; i < area.blocks.Count(); ++i) {
        const Vec2i cell = area.blocks[i]->cell;
        // The first block seeds both corners. Starting from (0, 0) instead would stretch a layout
        // that spans (3, 4) to (6, 8) back to the origin. An empty layout leaves both at (0, 0).
        m_BotLeftCell = i == 0 ? cell : glm::min(m_BotLeftCell, cell);
        m_TopRightCell = i == 0 ? cell : glm::max(m_TopRightCell, cell);
    }
}

void BlockMapCreator::SetArea(Shared<BlockMap> blockMap) {
    m_SelectedArea = blockMap;
    // This changes the shared layout itself, so every holder of it sees the empty cells gone and
    // the new order. The corners are computed before the refresh below, which measures the area
    // from them.
    blockMap->blocks.RemoveIf([](const Shared<Block>& block) { return block->type == Type::Empty; });
    ComputeCorners(*blockMap);
    std::ranges::stable_sort(blockMap->blocks,
                             [](const Shared<Block>& a, const Shared<Block>& b) { return a->CompareTo(*b) < 0; });
    RefreshAreaSpawnPoints();
}

void BlockMapCreator::RefreshAreaSpawnPoints() {
    List<Vec3> heroes, bosses, enemies, sentries;
    for (const Shared<Block>& block : m_SelectedArea->blocks) {
        const Vec3 center = CellToWorldPos(block->cell, true);
        switch (block->type) {
            case Type::Hero: heroes.push_back(center); break;
            case Type::Boss:
                // A boss cell also serves as an enemy point. Spear traps, obstacles and boundaries
                // give no points at all.
                bosses.push_back(center);
                enemies.push_back(center);
                break;
            case Type::Platform: enemies.push_back(center); break;
            case Type::Sentry: sentries.push_back(center); break;
            default: break;
        }
    }

    // The high corner is the far edge of the last cell, so cells (0, 0) to (3, 5) with tiles of 5
    // make an area of 20 by 30, boundary blocks included.
    const Vec3 low = BotLeftWorldPos(), high = TopRightWorldPos();
    m_AreaManager->Owner().SetPosition(low);
    m_AreaManager->SetAreaSize({high.x - low.x, m_TileSize, high.z - low.z});
    m_AreaManager->SetHeroSpawnPositions(heroes)
        .SetBossSpawnPositions(bosses)
        .SetEnemySpawnPositions(enemies)
        .SetSentrySpawnPositions(sentries)
        .SetGroundHeight(m_TileSize);
}

void BlockMapCreator::CreateArea() {
    if (!m_SelectedArea) return;
    for (const auto& [type, pool] : Pools()) pool->ReleaseAll();

    m_CellsAndBlocks.clear();
    for (const Shared<Block>& block : m_SelectedArea->blocks) {
        m_CellsAndBlocks[block->cell] = SpawnBlock(block->type, CellToWorldPos(block->cell));
    }
    m_BuiltAreaId = m_SelectedArea->id;
    // Listeners are told before the area manager has its new tiles and before the paths are
    // scanned.
    onCreated.Raise(m_BuiltAreaId);
    RefreshAreaManager();
    ScanPathFinding();
}

void BlockMapCreator::RefreshAreaManager() {
    RefreshAreaSpawnPoints();
    List<Ref<GroundTile>> tiles;
    for (const auto& [cell, object] : m_CellsAndBlocks) {
        if (!object) continue;
        // Needs the whole grid in place, since each block's edges depend on its neighbours.
        CheckEdges(cell, *object);
        if (const Ref<GroundTile> tile = TileOf(*object)) tiles.push_back(tile);
    }
    m_AreaManager->SetGroundTiles(std::move(tiles));
}

void BlockMapCreator::ScanPathFinding() {
    // Both corner cells belong to the layout, hence the 1: columns 0 to 3 are four tiles, 20 units
    // wide at a tile size of 5.
    const float width = static_cast<float>(m_TopRightCell.x + 1 - m_BotLeftCell.x) * m_TileSize;
    const float depth = static_cast<float>(m_TopRightCell.y + 1 - m_BotLeftCell.y) * m_TileSize;
    const Vec3 center = CenterWorldPos();

    // The flyers' floor fills the blocks from their foot to the walking surface, which the graphs look for.
    if (m_FlyingAIPath) {
        m_FlyingAIPath->SetPosition(center + Math::kUp * (m_TileSize / 2));
        m_FlyingAIPath->SetLocalScale({width, m_TileSize, depth});
    }
    if (!m_Astar) return;
    for (GridGraph& graph : m_Astar->Graphs()) {
        graph.SetCenter(center + Math::kUp * m_TileSize);
        // Rounded up, so that a fractional size still reaches the far edge: 12.5 becomes 13.
        graph.SetDimensions(Math::CeilToInt(width), Math::CeilToInt(depth), 1);
    }
    m_Astar->Scan();
}

void BlockMapCreator::CheckEdges(Vec2i cell, BlockObject& object) {
    for (const Vec2i& side : kSides) {
        const Ref<BlockObject>* neighbour = m_CellsAndBlocks.Find(cell + side);
        object.DisplayEdge(side, !neighbour || !*neighbour || (*neighbour)->type == Type::Boundary);
    }
}

// Moving the builder by whole cells moves every key by whole cells too. Reading the keys back from the objects'
// positions would floor corners that lie exactly on cell lines, and a rounding error could put a block one cell off.
void BlockMapCreator::MoveAreaByHeroSpawnPosition(Vec3 fixedHeroPosition, const BlockMap& area) {
    const auto hero = std::ranges::find(area.blocks, Type::Hero, &Block::type);
    if (hero == area.blocks.end()) return;
    // If the target is in cell (4, 7) and the layout puts its hero in (1, 2), the shift is (3, 5).
    // The builder then moves 15 along x and 25 along z, and the block under key (4, 7) gets key
    // (1, 2), which names the same place in the world.
    const Vec2i shift = WorldPosToCell(fixedHeroPosition) - (*hero)->cell;
    if (shift == Vec2i(0)) return;

    Owner().SetPosition(Owner().Position() + Vec3(shift.x, 0, shift.y) * m_TileSize);
    OrderedMap<Vec2i, Ref<BlockObject>> moved;
    for (const auto& [cell, object] : m_CellsAndBlocks) moved[cell - shift] = object;
    m_CellsAndBlocks = std::move(moved);
}

void BlockMapCreator::KeepWhatFits(const BlockMap& area) {
    // Collected here and removed after the loop, because removing entries from the map while
    // walking it would disturb the walk.
    List<Vec2i> dropped;
    for (const auto& [cell, object] : m_CellsAndBlocks) {
        const Shared<Block> block = area.GetBlock(cell);
        if (object && block && block->type == object->type) continue;
        // Boundaries go at once, without a fall, and are not given a new type.
        if (!object || object->type == Type::Boundary) {
            dropped.push_back(cell);
            Release(object);
            continue;
        }
        const BlockObjectPool* pool = block ? GetBlockObjectPool(block->type) : nullptr;
        // If the new type's prefab looks the same, a change of type is enough and the player sees
        // nothing move. The object stays on loan from its old pool.
        if (pool && pool->Prefab()->appearance == object->appearance) {
            object->type = block->type;
            continue;
        }
        dropped.push_back(cell);
        if (const Ref<GroundTile> tile = TileOf(*object)) {
            // The cell counts as free from now on, while the object is handed back only when its
            // fall ends.
            tile->Fall(Bind(this, [this, object] { Release(object); }));
        } else {
            Release(object);
        }
    }
    for (const Vec2i& cell : dropped) m_CellsAndBlocks.Remove(cell);
}

Routine BlockMapCreator::IECreateNextAreaSmoothly(int areaIndex) {
    const List<Shared<BlockMap>>& layouts = m_BlockMapCollection->blockMaps;
    if (layouts.empty()) throw ContentError("the arena has no layouts");
    // Ids are one higher than indices, so the id of the last layout built is the index of the
    // next. After index 2, with id 3, comes index 3; with 5 layouts, id 5 wraps to index 0. Before
    // the first build the id is 0, which picks the first layout.
    if (areaIndex == -1) areaIndex = m_BuiltAreaId;
    SetArea(layouts[Wrap(areaIndex, layouts.Count())]);
    // Held locally because m_SelectedArea may be replaced while this routine is waiting.
    const Shared<BlockMap> area = m_SelectedArea;

    if (m_CellsAndBlocks.empty()) {
        CreateArea();
        co_return;
    }
    // The keys must be shifted before KeepWhatFits, which compares the old blocks with the new
    // layout cell by cell.
    if (m_CenterTarget) MoveAreaByHeroSpawnPosition(m_CenterTarget->Position(), *area);

    KeepWhatFits(*area);

    const auto isStanding = [this](Vec2i cell) {
        const Ref<BlockObject>* object = m_CellsAndBlocks.Find(cell);
        return object && *object;
    };
    // A copy of the list, since the loop below suspends between blocks and the layout's own list
    // could change meanwhile.
    const List<Shared<Block>> blocks = area->blocks;
    for (const Shared<Block>& block : blocks) {
        // The new walls go up before the wait, so they already stand while the dropped blocks
        // fall.
        if (block->type == Type::Boundary && !isStanding(block->cell)) {
            m_CellsAndBlocks[block->cell] = SpawnBlock(block->type, CellToWorldPos(block->cell));
        }
    }
    co_await Seconds(kFallTime);

    // The ground comes up a tile a frame, column by column.
    for (const Shared<Block>& block : blocks) {
        if (isStanding(block->cell)) continue;
        const Ref<BlockObject> object = SpawnBlock(block->type, CellToWorldPos(block->cell));
        m_CellsAndBlocks[block->cell] = object;
        // Neighbours still to be raised count as missing here, so some edges show for a while.
        // RefreshAreaManager corrects them once the grid is complete.
        CheckEdges(block->cell, *object);
        if (const Ref<GroundTile> tile = TileOf(*object)) {
            tile->Up();
            // Only blocks with a ground tile take a frame; the others appear together with the
            // next one.
            co_await NextFrame();
        }
    }

    m_BuiltAreaId = area->id;
    onCreated.Raise(m_BuiltAreaId);
    // SetArea worked out the spawn points before the grid was shifted, so they are computed again
    // from the builder's new position.
    RefreshAreaManager();
    co_await Seconds(kSettleTime);
}

// Authoring

void BlockMapCreator::SetBlock(Vec2i cell, Block::Type type) {
    // Changes only the selected layout, which must be set; objects already standing stay as they
    // are until the next build.
    m_SelectedArea->SetBlock(cell, type);
    if (type != Type::Empty && type != Type::Boundary) {
        for (const Vec2i& step : kNeighbours) {
            // Cells that already hold something are left alone, so drawing beside an existing
            // platform does not turn it into a wall.
            if (!m_SelectedArea->Contain(cell + step)) m_SelectedArea->SetBlock(cell + step, Type::Boundary);
        }
    }
    ComputeCorners(*m_SelectedArea);
}

void BlockMapCreator::CorrectAreaIds() {
    List<Shared<BlockMap>>& layouts = m_BlockMapCollection->blockMaps;
    // Choosing the next layout relies on this numbering, as it uses the last built id as an index.
    for (int i = 0; i < layouts.Count(); ++i) layouts[i]->id = i + 1;
}

void BlockMapCreator::CreateNextArea() {
    const List<Shared<BlockMap>>& layouts = m_BlockMapCollection->blockMaps;
    if (layouts.empty()) throw ContentError("the arena has no layouts");
    SetArea(layouts[Wrap(m_BuiltAreaId, layouts.Count())]);
    CreateArea();
}

void BlockMapCreator::DestroyArea() {
    for (const auto& [type, pool] : Pools()) pool->DestroyAll();
    m_CellsAndBlocks.clear();
    // With the record empty and the id back at 0, the next default build starts from the first
    // layout and lays it at once.
    m_BuiltAreaId = 0;
}

Ref<BlockObject> BlockMapCreator::FindBlockObj(Vec2i cell, Block::Type type, BlockObjectPool*& pool) {
    // Set before any return, so the caller gets the pool even when no object is found, and null
    // when the type has none.
    pool = GetBlockObjectPool(type);
    if (!pool) return nullptr;
    const Vec3 low = CellToWorldPos(cell), high = CellToWorldPos(cell + Vec2i(1));
    for (const Ref<BlockObject>& object : pool->ActiveList()) {
        const Vec3 at = object ? object->Owner().Position() : Vec3();
        // The low edge counts and the high edge does not. Blocks are spawned exactly on their
        // cell's low corner, so with tiles of 5 and the builder at the origin, one at x = 10
        // belongs to column 2 and not also to column 1. Height is ignored.
        if (object && at.x >= low.x && at.x < high.x && at.z >= low.z && at.z < high.z) return object;
    }
    return nullptr;
}

}  // namespace BW
