#include "engine/canvas/paint/PictureAtlas.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The texels of a place in the page, from the middles of its corner texels.
Box2 Texels(const Box2& uv, Vec2i page) {
    return {uv.min * Vec2(page) - 0.5f, uv.max * Vec2(page) + 0.5f};
}

TEST(PictureAtlasTest, KeepsPicturesApartLetsGoOfTheUnusedAndNeverFindsOneLetGo) {
    const Vec2i page(64, 32);
    PictureAtlas atlas(page, Texture::Format::Red);
    const std::vector<uint8_t> texels(std::size_t{20} * 10, 7);

    // Pictures of a few sizes, until there is no room; none overlaps another, and each holds what was added.
    std::vector<std::pair<PictureAtlas::Id, Vec2i>> added;
    for (int i = 0;; ++i) {
        const Vec2i size(8 + i % 3 * 6, 6 + i % 2 * 4);
        const PictureAtlas::Id id = atlas.Add(size, texels.data());
        if (!id) break;
        added.emplace_back(id, size);
    }
    ASSERT_GE(added.size(), 8u);
    std::vector<Box2> places;
    for (const auto& [id, size] : added) {
        const Box2 place = Texels(*atlas.Find(id), page);
        EXPECT_EQ(place.Size(), Vec2(size));
        for (const Box2& other : places) EXPECT_TRUE(place.Intersection(other).IsEmpty());
        places.push_back(place);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(atlas.Page().Bytes().data());
    EXPECT_EQ(bytes[size_t(places[1].min.y) * page.x + size_t(places[1].min.x)], 7);

    // Running out lets go of everything in the next frame; then a picture used in each frame stays, and the others go.
    atlas.NextFrame();
    EXPECT_FALSE(atlas.Find(added[0].first));
    const PictureAtlas::Id kept = atlas.Add({20, 10}, texels.data());
    const PictureAtlas::Id dropped = atlas.Add({20, 10}, texels.data());
    for (int frame = 0; frame < 60; ++frame) {
        atlas.NextFrame();
        EXPECT_TRUE(atlas.Find(kept));
    }
    EXPECT_FALSE(atlas.Find(dropped));
    EXPECT_EQ(atlas.Count(), 1);

    // Its place goes to another picture, and its name stays its own.
    const PictureAtlas::Id next = atlas.Add({20, 10}, texels.data());
    EXPECT_TRUE(atlas.Find(next));
    EXPECT_NE(next, dropped);
    EXPECT_FALSE(atlas.Find(dropped));
}

}  // namespace
}  // namespace Engine
