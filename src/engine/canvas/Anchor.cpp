/*
 * Reads anchors and insets from content. An anchor is a point or a name looked up in a table, and
 * insets are two or four numbers.
 */
#include "engine/canvas/Anchor.h"

namespace Engine {

namespace {

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

// The first pair is min and the second max, with y counted upwards. Equal pairs make a point;
// unequal ones stretch along the axes where they differ.
const NamedAnchor kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

}  // namespace

void Anchor::Read(const Reader& reader) {
    if (!reader.Value().IsText()) {
        min = max = reader.As<Vec2>();
        return;
    }
    const auto found = std::ranges::find(kNamedAnchors, reader.Text(), &NamedAnchor::name);
    // The line below follows `found`, so Fail has to leave by throwing.
    if (found == std::end(kNamedAnchors)) reader.Fail(fmt::format("\"{}\" is no anchor", reader.Text()));
    *this = found->anchor;
}

void Insets::Read(const Reader& reader) {
    const bool paired = reader.Value().Count() == 2;
    // The pair is laid down twice: [8, 4] gives left 8, top 4, right 8 and bottom 4.
    const Vec4 sides = paired ? Vec4(reader.As<Vec2>(), reader.As<Vec2>()) : reader.As<Vec4>();
    *this = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace Engine
