#pragma once

#include "battle/blocks/BlockObjectPool.h"
#include "data/modes/BlockMap.h"

namespace Engine {
class Pathfinder;
}

namespace BW::GamePlay {
class AreaManager;
}

namespace BW {

/// Lays the layouts of the special modes' arena into its one area, on a square grid from its own position. The first
/// layout of a run is laid at once; each later one is fitted under the hero, keeps the blocks that suit it, lets the
/// others fall and raises the missing ones one a frame. Cell (x, y) spans x and z from P + (x, 0, y) * s, where P is
/// the builder's position and s the tile size.
class BlockMapCreator : public Component {
public:
    using Block = Data::Block;
    using BlockMap = Data::BlockMap;
    using BlockMapCollection = Data::BlockMapCollection;

    static void Describe(Fields<BlockMapCreator>& fields);

    /// The layout at that index of the collection, wrapping round; -1 is the one after the last built.
    Routine IECreateNextAreaSmoothly(int areaIndex);

    void SetCenterTarget(Ref<SceneObject> centerTarget) { m_CenterTarget = centerTarget; }

    /// Makes it the current layout, without its empty cells and in order, and gives the area its points.
    void SetArea(Shared<BlockMap> blockMap);

    /// Lays the current layout at once, in place of whatever stood.
    void CreateArea();
    void RefreshAreaManager();
    void RefreshAreaSpawnPoints();
    void ScanPathFinding();

    /// Shifts the grid by whole cells so that the layout's first hero cell is under that position.
    void MoveAreaByHeroSpawnPosition(Vec3 fixedHeroPosition, const BlockMap& area);
    /// Leaves standing what the next area has in the same cell, gives a new type to what only looks different, and
    /// lets the rest fall.
    void KeepWhatFits(const BlockMap& area);

    /// Named after its type, switched on, with a decoration.
    Ref<BlockObject> SpawnBlock(Block::Type type, Vec3 position);

    /// Its edges show where the neighbour is missing or a boundary.
    void CheckEdges(Vec2i cell, BlockObject& object);

    /// Null for a type that has no pool.
    BlockObjectPool* GetBlockObjectPool(Block::Type type);

    // Grid: a cell's corner, or its centre.

    Vec3 CellToLocalPos(Vec2i cell, bool center = false) const;
    Vec3 CellToWorldPos(Vec2i cell, bool center = false) const;
    Vec2i LocalPosTocell(Vec3 localPos) const;
    Vec2i WorldPosToCell(Vec3 worldPos) const;

    Vec3 BotLeftLocalPos() const { return CellToLocalPos(m_BotLeftCell); }
    Vec3 TopRightLocalPos() const { return CellToLocalPos(m_TopRightCell + Vec2i(1)); }
    Vec3 BotLeftWorldPos() const { return CellToWorldPos(m_BotLeftCell); }
    Vec3 TopRightWorldPos() const { return CellToWorldPos(m_TopRightCell + Vec2i(1)); }
    Vec3 CenterWorldPos() const { return (BotLeftWorldPos() + TopRightWorldPos()) * 0.5f; }

    // For those who draw layouts

    /// Also walls in the cells around it that are still empty.
    void SetBlock(Vec2i cell, Block::Type type);
    /// The layout at index i gets id i + 1.
    void CorrectAreaIds();
    void CreateNextArea();
    void DestroyArea();

    /// The first active object of that type's pool within the cell, and the pool.
    Ref<BlockObject> FindBlockObj(Vec2i cell, Block::Type type, BlockObjectPool*& pool);

    Shared<BlockMap> SelectedArea() const { return m_SelectedArea; }
    int BuiltAreaId() const { return m_BuiltAreaId; }
    float TileSize() const { return m_TileSize; }
    Vec2i BotLeftCell() const { return m_BotLeftCell; }
    Vec2i TopRightCell() const { return m_TopRightCell; }

    /// The objects that stand on the grid, by cell; empty before the first build.
    const OrderedMap<Vec2i, Ref<BlockObject>>& CellsAndBlocks() const { return m_CellsAndBlocks; }

    /// Raised with the layout's id after each build.
    Event<int> onCreated;

private:
    /// Finds what the scene leaves out: the area above it, and the flyers' floor under the path finder.
    void OnValidate() override;

    /// Each pool, with its block type.
    List<std::pair<Block::Type, BlockObjectPool*>> Pools();

    /// Where an object goes back: the pool that handed it out.
    BlockObjectPool* PoolOf(const Ref<BlockObject>& object);
    void Release(const Ref<BlockObject>& object);
    void ComputeCorners(const BlockMap& area);

    Ref<Pathfinder> m_Astar;
    Ref<GamePlay::AreaManager> m_AreaManager;
    float m_TileSize = 5;
    Vec2i m_BotLeftCell{0}, m_TopRightCell{0};
    Asset<BlockMapCollection> m_BlockMapCollection;
    BlockObjectPool m_PlatformBlock, m_PlayerBlock, m_SentryBlock, m_BossBlock, m_SpearsBlock, m_BoundaryBlock,
        m_ObstacleBlock;
    Ref<SceneObject> m_CenterTarget;
    Ref<SceneObject> m_FlyingAIPath;
    Shared<BlockMap> m_SelectedArea;
    int m_BuiltAreaId = 0;
    OrderedMap<Vec2i, Ref<BlockObject>> m_CellsAndBlocks;
};

}  // namespace BW
