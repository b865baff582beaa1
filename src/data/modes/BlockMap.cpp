/*
 * Turns the text drawing of an arena into a sparse list of blocks, then searches and counts that
 * list. Each character read goes through SetBlock, which looks its cell up first, so a cell is
 * replaced or erased rather than given a second block.
 */
#include "data/modes/BlockMap.h"

#include "data/definitions/Search.h"
#include "framework/util/ColorHelper.h"

namespace BW::Data {

namespace {

/// The character for each type in a grid, from Empty on.
constexpr std::string_view kSymbols = " #.HBS^O";

}  // namespace

// Orders by x, then by y, so {1, 9} comes before {2, 0}. The type plays no part: two blocks on one
// cell compare equal.
int Block::CompareTo(const Block& other) const {
    const auto order = std::tie(cell.x, cell.y) <=> std::tie(other.cell.x, other.cell.y);
    return (order > 0) - (order < 0);
}

Color Block::EditorColor() const {
    switch (type) {
        case Type::Boundary: return Color::Black();
        case Type::Platform: return Color::White();
        case Type::Hero: return {0, 1, 0};
        case Type::Boss: return {1, 0, 1};
        case Type::Sentry: return {1, 0, 0};
        case Type::SpearTrap: return ColorHelper::DarkCyan;
        case Type::Obstacle: return ColorHelper::DarkOrange;
        default: return Color::Clear();
    }
}

void BlockMap::Describe(Fields<BlockMap>& fields) {
    fields.Add("id", &BlockMap::id);
    fields.Shorthand("grid", &BlockMap::ReadGrid);
}

void BlockMap::ReadGrid(const Reader& reader) {
    const auto lines = reader.As<List<std::string>>();
    for (int y = 0; y < lines.Count(); ++y) {
        // Drawn as the player sees it, with the far side on top.
        const std::string& line = lines[lines.Count() - 1 - y];
        // Lines may differ in length. Cells past the end of a short one get no block.
        for (int x = 0; x < std::ssize(line); ++x) {
            const std::size_t symbol = kSymbols.find(line[x]);
            if (symbol == kSymbols.npos) reader.Fail(fmt::format("'{}' is none of \"{}\"", line[x], kSymbols));
            // The symbols must stay in the order of Block::Type. Index 0, the space, becomes -1,
            // Empty, and index 3, 'H', becomes 2, Hero.
            SetBlock({x, y}, static_cast<Block::Type>(static_cast<int>(symbol) - 1));
        }
    }
}

Shared<Block> BlockMap::GetBlock(Vec2i cell) const {
    return FirstWhere(blocks, [cell](const Block& block) { return block.cell == cell; });
}

void BlockMap::SetBlock(Vec2i cell, Block::Type type) {
    const Shared<Block> block = GetBlock(cell);
    if (type == Block::Type::Empty) {
        blocks.Remove(block);
    } else if (block) {
        // Changes the shared block itself, so a copy of this map that holds it changes too.
        block->type = type;
    } else {
        blocks.push_back(MakeShared<Block>(Block{cell, type}));
    }
}

int BlockMap::CountBlock(Block::Type type) const {
    return AllWhere(blocks, [type](const Block& block) { return block.type == type; }).Count();
}

// Traps and obstacles count as standable: 10 blocks with 4 of boundary and 1 sentry give 5.
int BlockMap::CountStandableBlock() const {
    return blocks.Count() - CountBlock(Block::Type::Boundary) - CountBlock(Block::Type::Sentry);
}

Shared<BlockMap> BlockMapCollection::AddNewBlockMap() {
    // Continues from the last map in the list, not the highest id, so ids stay unique only while
    // the list ascends.
    blockMaps.push_back(MakeShared<BlockMap>(blockMaps.empty() ? 1 : blockMaps.back()->id + 1));
    return blockMaps.back();
}

}  // namespace BW::Data
