#include "battle/blocks/BlockMapCreator.h"

#include "battle/maps/AreaManager.h"
#include "battle/maps/MapEndlessManager.h"
#include "battle/tiles/GroundTile.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Templates.h"
#include "framework/debug/TextOf.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

using Type = Data::Block::Type;

/// The arena with three small layouts, drawn with the far side on top. The hero stands where the test puts him.
constexpr const char* kArena = R"({"children": {
    "Pools": {"PoolsManager": {}},
    "Pathfinder": {
        "extends": "Navigation/Pathfinder",
        "children": {"FlightFloor": {"layer": "FlightFloor", "BoxCollider": {}}}
    },
    "Hero": {},
    "Map": {
        "extends": "Arena/BlockArena",
        "children": {"Grid": {"BlockMapCreator": {"m_BlockMapCollection": {"blockMaps": [
            {"id": 1, "grid": [
                "#####",
                "#.B.#",
                "#.O.#",
                "#H..#",
                "#####"
            ]},
            {"id": 2, "grid": [
                "######",
                "#.B..#",
                "#...H#",
                "######"
            ]},
            {"id": 3, "grid": [
                "###",
                "#H#",
                "###"
            ]}
        ]}}}}
    }
}})";

class BlockMapCreatorTest : public GameDataTest {
protected:
    BlockMapCreatorTest() : m_Scene(Spawn(kArena)) {
        m_Creator = m_Scene->GetComponentInChildren<BlockMapCreator>();
        m_Map = m_Scene->GetComponentInChildren<MapEndlessManager>();
        m_Area = m_Scene->GetComponentInChildren<AreaManager>();
        m_Hero = m_Scene->Find("Hero");
        RunFrames();
    }

    /// Runs it to its end.
    void Build(Routine routine) {
        const RoutineHandle handle = Routines::Start(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
    }

    void Rebuild(int areaIndex) {
        m_Creator->SetCenterTarget(m_Hero);
        Build(m_Creator->IECreateNextAreaSmoothly(areaIndex));
    }

    Ref<BlockObject> At(Vec2i cell) const { return m_Creator->CellsAndBlocks().ValueOr(cell, nullptr); }

    int Active(Type type) { return m_Creator->GetBlockObjectPool(type)->ActiveList().Count(); }

    /// Of the standing blocks.
    int Count(Type type) const {
        return static_cast<int>(std::ranges::count_if(
            m_Creator->CellsAndBlocks(), [type](const auto& entry) { return entry.second->type == type; }));
    }

    /// Whether it shows the pieces of each side: left, right, up, down.
    static std::array<bool, 4> Edges(const BlockObject& block) {
        std::array<bool, 4> shown{};
        const Vec2i sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        for (int i = 0; i < 4; ++i) shown[i] = block.EdgeObjects(sides[i]).front()->IsActiveSelf();
        return shown;
    }

    /// Every standing block is on the corner of the cell under which it is recorded.
    void ExpectKeysMatchPlaces() const {
        for (const auto& [cell, block] : m_Creator->CellsAndBlocks()) {
            const Vec3 corner = m_Creator->CellToWorldPos(cell);
            EXPECT_LT(glm::distance(block->Owner().Position(), corner), 1e-3f)
                << TextOf(cell) << " holds a block at " << TextOf(block->Owner().Position());
        }
    }

    Ref<SceneObject> m_Scene, m_Hero;
    Ref<BlockMapCreator> m_Creator;
    Ref<MapEndlessManager> m_Map;
    Ref<AreaManager> m_Area;
};

TEST_F(BlockMapCreatorTest, TheFirstLayoutIsLaidAtOnceWithItsPointsEdgesAndGraphs) {
    List<int> built;
    m_Creator->onCreated.Add(this, [&](int id) { built.push_back(id); });
    Build(m_Map->ActiveArea(0));

    EXPECT_EQ(built, List<int>({1}));
    EXPECT_EQ(m_Creator->CellsAndBlocks().Count(), 25);
    EXPECT_EQ(Active(Type::Boundary), 16);
    EXPECT_EQ(Active(Type::Platform), 6);
    EXPECT_EQ(Active(Type::Hero) + Active(Type::Boss) + Active(Type::Obstacle), 3);
    EXPECT_EQ(At({1, 1})->Owner().Name(), "Hero_Block");
    EXPECT_EQ(At({1, 1})->Owner().Position(), Vec3(5, -5, 5));

    // The area covers the layout, with its ground at the top of the blocks.
    EXPECT_EQ(m_Area->BotLeft(), Vec3(0, 0, 0));
    EXPECT_EQ(m_Area->TopRight(), Vec3(25, 0, 25));
    EXPECT_EQ(m_Area->HeroWorldPosition(0), Vec3(7.5f, 0, 7.5f));
    EXPECT_EQ(m_Area->SentryPoints().Count(), 0);
    EXPECT_EQ(m_Area->GetBossPosition(), Vec3(12.5f, 0, 17.5f));

    // The obstacle in the middle has ground all round; the hero's corner is open to the left and below.
    EXPECT_EQ(Edges(*At({2, 2})), (std::array{false, false, false, false}));
    EXPECT_EQ(Edges(*At({1, 1})), (std::array{true, false, false, true}));
    EXPECT_EQ(Edges(*At({3, 3})), (std::array{false, true, true, false}));

    const GridGraph& graph = m_Scene->GetComponentInChildren<Pathfinder>()->Graphs().front();
    EXPECT_EQ(graph.Center(), Vec3(12.5f, 0, 12.5f));
    EXPECT_EQ(graph.Width(), 25);
    EXPECT_EQ(graph.Depth(), 25);
    const Ref<SceneObject> flightFloor = m_Scene->Find("Pathfinder/FlightFloor");
    EXPECT_EQ(flightFloor->Position(), Vec3(12.5f, -2.5f, 12.5f));
    EXPECT_EQ(flightFloor->LocalScale(), Vec3(25, 5, 25));
}

TEST_F(BlockMapCreatorTest, ARebuildKeepsTheGroundUnderTheHeroAndReplacesTheRest) {
    Build(m_Map->ActiveArea(0));
    const Ref<BlockObject> underHero = At({3, 1}), toBoss = At({1, 2}), toPlatform = At({1, 1});
    const Ref<BlockObject> obstacle = At({2, 2}), lostPlatform = At({1, 3}), wall = At({0, 1}), keptWall = At({4, 1});

    // The second layout's hero cell (4, 1) is fitted under the hero, who stands on the platform at (3, 1).
    m_Hero->SetPosition({17.5f, 0, 7.5f});
    m_Creator->SetCenterTarget(m_Hero);
    const RoutineHandle handle = Routines::Start(m_Creator->IECreateNextAreaSmoothly(1));
    EXPECT_EQ(m_Creator->Owner().Position(), Vec3(-5, -5, 0));

    // What suits the new layout stays, with the type that it is given there.
    EXPECT_EQ(At({4, 1}), underHero);
    EXPECT_EQ(underHero->type, Type::Hero);
    EXPECT_EQ(At({2, 2}), toBoss);
    EXPECT_EQ(toBoss->type, Type::Boss);
    EXPECT_EQ(At({2, 1}), toPlatform);
    EXPECT_EQ(toPlatform->type, Type::Platform);
    EXPECT_EQ(At({5, 1}), keptWall);

    // A wall goes at once, and serves at once as one of the new layout's walls; ground that does not suit falls
    // first, and goes back to its pool at the bottom.
    EXPECT_FALSE(m_Creator->CellsAndBlocks().Contains({1, 1}));
    EXPECT_NE(wall->Owner().Position(), Vec3(0, -5, 5));
    EXPECT_EQ(obstacle->GetComponent<GroundTile>()->GetState(), GroundTile::State::Fall);
    EXPECT_EQ(lostPlatform->GetComponent<GroundTile>()->GetState(), GroundTile::State::Fall);
    RunSeconds(1);
    EXPECT_FALSE(obstacle->Owner().IsActiveSelf());

    // Then the missing ground rises, a tile a frame.
    ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(m_Creator->BuiltAreaId(), 2);
    EXPECT_EQ(m_Creator->CellsAndBlocks().Count(), 24);
    EXPECT_EQ(Count(Type::Platform), 6);
    EXPECT_EQ(Count(Type::Boundary), 16);
    EXPECT_EQ(Count(Type::Hero) + Count(Type::Boss), 2);
    ExpectKeysMatchPlaces();

    // Each pool still has what it handed out: four of the old platforms stand, two of them for other types, the hero's
    // old block stands for a platform, and three new platforms rose where a wall, a wall and an obstacle were.
    EXPECT_EQ(Active(Type::Platform), 7);
    EXPECT_EQ(Active(Type::Hero), 1);
    EXPECT_EQ(Active(Type::Boss) + Active(Type::Obstacle), 0);
    EXPECT_EQ(Active(Type::Boundary), 16);
    EXPECT_EQ(At({3, 2})->type, Type::Platform);
    EXPECT_EQ(At({3, 2})->GetComponent<GroundTile>()->GetState(), GroundTile::State::Idle);

    // A block that stays shows the edges that its new neighbours leave open.
    EXPECT_EQ(Edges(*At({4, 2})), (std::array{false, true, true, false}));

    EXPECT_EQ(m_Area->BotLeft(), Vec3(-5, 0, 0));
    EXPECT_EQ(m_Area->AreaSize(), Vec3(30, 5, 20));
    EXPECT_EQ(m_Area->HeroWorldPosition(0), Vec3(17.5f, 0, 7.5f)) << "under the hero";
    EXPECT_EQ(m_Area->GetBossPosition(), Vec3(7.5f, 0, 12.5f));
}

TEST_F(BlockMapCreatorTest, ABlockThatStoodInForAnotherTypeGoesBackToThePoolThatMadeIt) {
    Build(m_Map->ActiveArea(0));
    m_Hero->SetPosition({17.5f, 0, 7.5f});
    Rebuild(1);
    const Ref<BlockObject> madeAsPlatform = At({4, 1});
    ASSERT_EQ(madeAsPlatform->type, Type::Hero);

    // The third layout is a single hero cell, and the hero has moved on: the stand-in falls with the rest.
    m_Hero->SetPosition({7.5f, 0, 7.5f});
    Rebuild(2);
    EXPECT_FALSE(madeAsPlatform->Owner().IsActiveSelf()) << "it must not stay in the arena unrecorded";
    EXPECT_TRUE(m_Creator->GetBlockObjectPool(Type::Platform)->FindFromInactive(madeAsPlatform));
    EXPECT_FALSE(m_Creator->GetBlockObjectPool(Type::Hero)->FindFromInactive(madeAsPlatform));

    // Handed out again by its pool, it is a platform once more.
    for (int free = m_Creator->GetBlockObjectPool(Type::Platform)->InactiveList().Count(); free > 0; --free) {
        const Ref<BlockObject> again = m_Creator->SpawnBlock(Type::Platform, {});
        if (again != madeAsPlatform) continue;
        EXPECT_EQ(again->type, Type::Platform);
        EXPECT_EQ(again->Owner().Name(), "Platform_Block");
        return;
    }
    ADD_FAILURE() << "the pool lost it";
}

// A builder off the whole units puts corners where a float division lands just below a cell line.
TEST_F(BlockMapCreatorTest, MovingTheGridKeepsEveryBlockUnderItsOwnCell) {
    m_Creator->Owner().SetPosition({6.3f, -5, 6.3f});
    Build(m_Map->ActiveArea(0));
    m_Hero->SetPosition({6.3f + 17.5f, 0, 6.3f + 7.5f});
    Rebuild(1);
    ExpectKeysMatchPlaces();
    EXPECT_EQ(m_Creator->CellsAndBlocks().Count(), 24);

    // A layout with no hero moves nothing.
    const Vec3 before = m_Creator->Owner().Position();
    m_Creator->MoveAreaByHeroSpawnPosition({100, 0, 100}, Data::BlockMap(9));
    EXPECT_EQ(m_Creator->Owner().Position(), before);
}

TEST_F(BlockMapCreatorTest, AreaIndicesWrapRoundTheLayouts) {
    struct Case {
        std::optional<int> index;  ///< None for the next area.
        int id;
    };
    Build(m_Map->ActiveArea(7));
    EXPECT_EQ(m_Creator->BuiltAreaId(), 2);
    for (const Case& next : {Case{std::nullopt, 3}, Case{std::nullopt, 1}, Case{5, 3}, Case{std::nullopt, 1}}) {
        Build(next.index ? m_Map->ActiveArea(*next.index) : m_Map->ActiveNextArea(false, false, ""));
        EXPECT_EQ(m_Creator->BuiltAreaId(), next.id) << next.index.value_or(-1);
    }
}

// What a rebuild takes for granted of the block templates.
TEST_F(BlockMapCreatorTest, EachPoolsTemplateIsOfItsTypeAndOnlyTheGroundLooksAlike) {
    using Appearance = BlockObject::Appearance;
    std::map<Type, Ref<BlockObject>> templates;
    for (const Type type :
         {Type::Boundary, Type::Platform, Type::Hero, Type::Boss, Type::Sentry, Type::SpearTrap, Type::Obstacle}) {
        const Ref<BlockObject> prefab = m_Creator->GetBlockObjectPool(type)->Prefab();
        ASSERT_TRUE(prefab) << EnumName(type);
        EXPECT_EQ(prefab->type, type);
        EXPECT_EQ(static_cast<bool>(prefab->GetComponent<GroundTile>()), type != Type::Boundary) << EnumName(type);
        templates[type] = prefab;
    }
    EXPECT_EQ(templates[Type::Platform]->appearance, Appearance::Basic);
    EXPECT_EQ(templates[Type::Hero]->appearance, Appearance::Basic) << "the ground under the hero would fall";
    EXPECT_EQ(templates[Type::Boss]->appearance, Appearance::Basic);
    for (const auto& [type, prefab] : templates) {
        if (type != Type::Boundary) EXPECT_NE(prefab->appearance, templates[Type::Boundary]->appearance);
    }
    EXPECT_NE(templates[Type::SpearTrap]->appearance, Appearance::Basic) << "its trap would stand in for ground";
    EXPECT_NE(templates[Type::Sentry]->appearance, Appearance::Basic);
}

using BlockTrapTest = BattleTest;

// The spear block has no spawner to set its trap up: it must be ready whenever it is switched on, even when it went
// back to its pool with its spears on the way up.
TEST_F(BlockTrapTest, ASpearBlockStrikesWhoeverLingersOnItEachTimeItIsLaid) {
    StartQuietBattle();
    Hero().AddMod(IDs::MOD_DODGE_CHANCE, {100});
    int hits = 0;
    Hero().onGetHit.Add([&hits](float) { ++hits; });

    const Ref<SceneObject> block = Clone(Templates::Load("Arena/Blocks#SpearTrap"));
    block->SetPosition(HeroPosition() - Vec3(2.5f, 5, 2.5f));
    const Ref<BoxCollider> spears = block->FindDescendant("Trap")->GetComponent<BoxCollider>();
    ASSERT_TRUE(RunUntil([&] { return spears->IsEnabled(); }, 3));
    RunSeconds(0.1f);
    EXPECT_EQ(hits, 1);

    ASSERT_TRUE(RunUntil([&] { return !spears->IsEnabled(); }, 3));
    RunSeconds(1);
    block->SetActive(false);
    block->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return spears->IsEnabled(); }, 3)) << "laid again, it is ready again";
}

}  // namespace
}  // namespace BW
