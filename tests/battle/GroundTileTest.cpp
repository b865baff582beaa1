#include "battle/tiles/GroundTile.h"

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
    m_Tile->Fall([&] { ++landed; });
    EXPECT_EQ(m_Tile->GetState(), State::Wave);

    RunUntil([&] { return m_Tile->GetState() == State::Fall; });
    EXPECT_EQ(landed, 0);
    RunClip();
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(m_Tile->GetState(), State::Fall);

    m_Tile->Wave();
    m_Tile->Fall([&] { ++landed; });
    EXPECT_EQ(landed, 2) << "a tile that is down already calls back at once";
    EXPECT_EQ(m_Tile->GetState(), State::Fall);
}

TEST_F(GroundTileTest, OnlyAForcedRiseDuringARiseRisesOnceMore) {
    for (const bool forced : {false, true}) {
        m_Tile->Up();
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
    m_Tile->Fall([&] { landed = true; });
    EXPECT_TRUE(landed);
}

TEST_F(GroundTileTest, ItsFootprintHoldsItsLowerEdgesButNotItsUpperOnes) {
    const Vec3 center = m_Tile->center->Position();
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

}  // namespace
}  // namespace BW
