/*
 * Checks the ground tiles, first one alone and then sixteen in a square. The single tile is taken
 * through rises, ripples and falls, with time run on so that its clips end and its state moves
 * along. The square shows which shafts can be seen beside open cells and which boxes the ground
 * hides from a camera. SealedGround is built anew from the tile list for every such check, so what
 * counts is the state the tiles are in at that moment.
 */
#include "battle/tiles/GroundTile.h"

#include <fmt/format.h>

#include "battle/tiles/SealedGround.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "framework/debug/TextOf.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using State = GroundTile::State;

class GroundTileTest : public GameDataTest {
protected:
    GroundTileTest() : m_Tile(Spawn<GroundTile>(R"({"extends": "Arena/Tiles#Tile"})")) { RunFrames(); }

    /// Long enough for any of the tile's clips to end.
    static void RunClip() { RunSeconds(1); }

    Ref<GroundTile> m_Tile;
};

TEST_F(GroundTileTest, RisesWavesAndComesToRestByItsClips) {
    m_Tile->Up();
    EXPECT_EQ(m_Tile->GetState(), State::Raise);
    m_Tile->Up();
    m_Tile->Wave();
    EXPECT_EQ(m_Tile->GetState(), State::Raise) << "neither a second rise nor a ripple breaks into a rise";
    RunClip();
    EXPECT_EQ(m_Tile->GetState(), State::Idle);

    m_Tile->Wave();
    EXPECT_EQ(m_Tile->GetState(), State::Wave);
    RunClip();
    EXPECT_EQ(m_Tile->GetState(), State::Idle);
}

TEST_F(GroundTileTest, AFallAskedForDuringARippleComesAfterItAndStillCallsBack) {
    int landed = 0;
    m_Tile->Wave();
    // The fall has to wait for the ripple's clip, so the state stays Wave. The callback belongs to
    // the end of the fall, not its start, which is why the count is still 0 when the state first
    // turns to Fall.
    m_Tile->Fall([&] { ++landed; });
    EXPECT_EQ(m_Tile->GetState(), State::Wave);

    RunUntil([&] { return m_Tile->GetState() == State::Fall; });
    EXPECT_EQ(landed, 0);
    RunClip();
    EXPECT_EQ(landed, 1);
    // Fall is also the resting state of a tile that is down; it does not go back to Idle as a rise
    // or a ripple does.
    EXPECT_EQ(m_Tile->GetState(), State::Fall);

    // A ripple asked of a fallen tile is ignored. No frame runs before the next checks, so the
    // second callback must come from within Fall itself.
    m_Tile->Wave();
    m_Tile->Fall([&] { ++landed; });
    EXPECT_EQ(landed, 2) << "a tile that is down already calls back at once";
    EXPECT_EQ(m_Tile->GetState(), State::Fall);
}

TEST_F(GroundTileTest, OnlyAForcedRiseDuringARiseRisesOnceMore) {
    for (const bool forced : {false, true}) {
        m_Tile->Up();
        // The second call comes 0.3 s into the rise. By 0.75 s a single rise is over, so a tile
        // still in Raise then owes it to the forced call. Each round ends in Idle, which gives the
        // next one a clean start.
        RunSeconds(0.3f);
        m_Tile->Up(forced);
        RunSeconds(0.45f);
        EXPECT_EQ(m_Tile->GetState(), forced ? State::Raise : State::Idle) << "forced " << forced;
        RunClip();
        EXPECT_EQ(m_Tile->GetState(), State::Idle);
    }
}

TEST_F(GroundTileTest, AHiddenTileNeitherRisesNorWaitsToFall) {
    m_Tile->SetDisplay(false);
    m_Tile->Up(true);
    EXPECT_EQ(m_Tile->GetState(), State::Idle);

    bool landed = false;
    // The callback must come within the call, as no frame runs before the check; otherwise whoever
    // waits for a hidden tile to land would be held up.
    m_Tile->Fall([&] { landed = true; });
    EXPECT_TRUE(landed);
}

TEST_F(GroundTileTest, ItsFootprintHoldsItsLowerEdgesButNotItsUpperOnes) {
    const Vec3 center = m_Tile->center->Position();
    // The footprint is a square five units wide, from -2.5 up to but not including 2.5 on x and z,
    // and height plays no part. Tiles five units apart therefore never both hold a point on their
    // shared edge.
    const std::pair<Vec3, bool> cases[] = {
        {center, true},
        {center + Vec3(-2.5f, 0, -2.5f), true},
        {center + Vec3(2.4f, 40, 2.4f), true},
        {center + Vec3(2.5f, 0, 0), false},
        {center + Vec3(0, 0, 2.5f), false},
        {center + Vec3(-2.6f, 0, 0), false},
    };
    for (const auto& [point, inside] : cases) EXPECT_EQ(m_Tile->Contain(point), inside) << TextOf(point);
}

/// Four rows of four tiles, five units apart.
class GroundShaftsTest : public GameDataTest {
protected:
    GroundShaftsTest() {
        // The index runs along x first: tile 5 stands at x 5, z 5, in cell (1, 1), with neighbours
        // on all sides.
        for (int i = 0; i < 16; ++i) {
            m_Tiles.push_back(Spawn<GroundTile>(
                fmt::format(R"({{"extends": "Arena/Tiles#Tile", "position": [{}, 0, {}]}})", i % 4 * 5, i / 4 * 5)));
        }
        RunFrames();
    }

    // Only the mesh is asked about, not whether anything is active, so this also answers for a
    // tile that has been put away.
    static bool IsShaftDrawn(const GroundTile& tile) {
        return tile.Owner().FindDescendant("Shaft")->GetComponent<MeshRenderer>()->SharedMesh() != nullptr;
    }

    /// Shows the shafts of the tiles given, and draws them as a row for each z from the far side: "S" where a tile's
    /// shaft is drawn, "-" where it is not, and "." where there is no tile.
    static std::string ShaftsSeenAlong(const List<Ref<GroundTile>>& tiles, const Vec3& view) {
        GroundTile::ShowShaftsInSight(tiles, SealedGround(tiles), view);
        std::string rows = "....\n....\n....\n....";
        for (const Ref<GroundTile>& tile : tiles) {
            const Vec2i cell(glm::round(Vec2(tile->Owner().Position().x, tile->Owner().Position().z) / 5.0f));
            // A row takes five characters, four cells and a line break, and the greatest z comes
            // first. A tile at x 5, z 10 is cell (1, 2) and goes to (3 - 2) * 5 + 1 = 6, the
            // second place of the second row.
            rows[(3 - cell.y) * 5 + cell.x] = IsShaftDrawn(*tile) ? 'S' : '-';
        }
        return rows;
    }

    // This is the way the camera looks, down and toward greater x and z, not the side on which it
    // stands.
    static constexpr Vec3 kFromSouthWest{0.45f, -0.77f, 0.45f};
    List<Ref<GroundTile>> m_Tiles;
};

TEST_F(GroundShaftsTest, AShaftShowsOnlyBesideAnOpenCellOnTheCamerasSide) {
    List<Ref<GroundTile>> holed = m_Tiles;
    holed.RemoveAt(5);
    // The rim nearest the camera shows, at x 0 and z 0, and so do the three cells behind the hole:
    // to its right, beyond it and diagonally between. Turning the view round in the next check
    // mirrors this.
    EXPECT_EQ(ShaftsSeenAlong(holed, kFromSouthWest), "S---\nSSS-\nS.S-\nSSSS");
    EXPECT_EQ(ShaftsSeenAlong(holed, {-0.45f, -0.77f, -0.45f}), "SSSS\n---S\nS.-S\nSS-S");
    EXPECT_EQ(ShaftsSeenAlong(holed, {0, -0.77f, 0.64f}), "S--S\nSSSS\nS.SS\nSSSS") << "rays spread to either side";
}

TEST_F(GroundShaftsTest, ATileOnItsWayDownOrUpOpensItsCell) {
    GroundTile& middle = *m_Tiles[5];
    middle.Fall([] {});
    // The same picture as with the tile removed, except that the moving tile's own shaft is drawn
    // too. It holds for the rise as well; only when that has ended is the cell sealed again,
    // leaving just the near rim.
    EXPECT_EQ(ShaftsSeenAlong(m_Tiles, kFromSouthWest), "S---\nSSS-\nSSS-\nSSSS");
    RunSeconds(1);
    middle.Up();
    EXPECT_EQ(ShaftsSeenAlong(m_Tiles, kFromSouthWest), "S---\nSSS-\nSSS-\nSSSS");
    RunSeconds(1);
    EXPECT_EQ(ShaftsSeenAlong(m_Tiles, kFromSouthWest), "S---\nS---\nS---\nSSSS");

    // This corner tile's shaft was not drawn in the last picture, so putting the tile away must
    // itself bring the mesh back, without another call to ShowShaftsInSight.
    m_Tiles.back()->Owner().SetActive(false);
    EXPECT_TRUE(IsShaftDrawn(*m_Tiles.back())) << "a tile that is put away keeps its shaft for when it comes back";
}

TEST_F(GroundShaftsTest, TheGroundHidesFromAboveOnlyWhatLiesBelowItsTilesTopsWhereverTheyAreSealed) {
    List<Ref<GroundTile>> holed = m_Tiles;
    holed.RemoveAt(5);
    const Ref<Camera> flat = Spawn<Camera>(R"({"Camera": {"orthographic": true}, "rotation": [50, 45, 0]})");
    const Ref<Camera> deep = Spawn<Camera>(R"({"Camera": {}, "position": [-27, 46, -27], "rotation": [50, 45, 0]})");
    const auto box = [](float x, float y, float z) { return Bounds({x, y, z}, Vec3(2)); };
    struct Case {
        const char* what;
        Bounds bounds;
        bool holed;
        Ref<Camera> camera;
        bool hidden;
    };
    // With the flat camera, the sight line to a box centred at (10, -3, 10) crosses height 0 about
    // 1.8 units nearer on x and z, at roughly 8.2. The hole spans 2.5 to 7.5, so the near part of
    // the box shows through it. For a box at 15 the crossing is near 13.2, over solid tiles.
    const Case cases[] = {
        {"under the middle", box(10, -3, 10), false, flat, true},
        {"seen through the hole", box(10, -3, 10), true, flat, false},
        {"beyond the hole", box(15, -3, 15), true, flat, true},
        {"through the tiles' tops", box(15, -1, 15), false, flat, false},
        {"seen past the rim", box(0, -3, 0), false, flat, false},
        {"under the middle, in perspective", box(15, -3, 15), false, deep, true},
        {"past the rim, in perspective", box(0, -3, 0), false, deep, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SealedGround(c.holed ? holed : m_Tiles).Hides(c.bounds, *c.camera), c.hidden) << c.what;
    }
    m_Tiles.back()->Fall([] {});
    EXPECT_FALSE(SealedGround(m_Tiles).Hides(box(15, -3, 15), *flat)) << "under a tile that falls";
}

}  // namespace
}  // namespace BW
