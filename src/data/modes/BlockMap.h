#pragma once

#include "engine/math/Color.h"
#include "framework/Namespaces.h"

namespace BW::Data {

/// One cell of an arena layout.
struct Block {
    /// `Empty` only serves to erase a cell. `Hero` and `Boss` are ground on which those appear.
    enum class Type { Empty = -1, Boundary, Platform, Hero, Boss, Sentry, SpearTrap, Obstacle };

    /// Column by column.
    int CompareTo(const Block& other) const;
    Color EditorColor() const;

    /// Its y runs along the world's z.
    Vec2i cell;
    Type type = Type::Boundary;
};

/// One layout of the special modes' arena. A copy has a list of its own, but shares the blocks.
struct BlockMap {
    explicit BlockMap(int id = 0) : id(id) {}

    static void Describe(Fields<BlockMap>& fields);

    bool Contain(Vec2i cell) const { return GetBlock(cell) != nullptr; }
    Shared<Block> GetBlock(Vec2i cell) const;
    void SetBlock(Vec2i cell, Block::Type type);

    int CountBlock(Block::Type type) const;
    /// All but the boundary and the sentries' platforms.
    int CountStandableBlock() const;

    int id;
    /// At most one for each cell.
    List<Shared<Block>> blocks;

private:
    void ReadGrid(const Reader& reader);
};

/// The asset "BlockMaps": the layouts in the order of their use.
struct BlockMapCollection {
    static void Describe(Fields<BlockMapCollection>& fields) {
        fields.Add("blockMaps", &BlockMapCollection::blockMaps);
    }

    Shared<BlockMap> AddNewBlockMap();

    List<Shared<BlockMap>> blockMaps;
};

}  // namespace BW::Data
