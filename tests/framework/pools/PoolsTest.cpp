#include <map>
#include <random>

#include "framework/pools/IdTable.h"
#include "framework/pools/PoolsContainer.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class PooledShot : public Component {
public:
    int enables = 0;
    Action<> onDisabled;

private:
    void OnEnable() override { ++enables; }
    void OnDisable() override { onDisabled(); }
};

REGISTER_COMPONENT(PooledShot);

class PoolsTest : public EngineTest {
protected:
    static Ref<PooledShot> Template(const std::string& name) {
        Assets::Put(name, R"({"PooledShot": {}})");
        return Templates::Load<PooledShot>(name);
    }

    Ref<PooledShot> m_Prefab = Template("Shot");
    CustomPool<PooledShot> m_Pool{m_Prefab, 0, nullptr};
};

TEST_F(PoolsTest, HandsOutWhatWasReleasedLast) {
    m_Pool.Parent()->SetPosition({5, 0, 0});
    bool reused = true;
    const auto a = m_Pool.Spawn({1, 0, 0}, true, reused);
    const auto b = m_Pool.Spawn();
    EXPECT_FALSE(reused);
    EXPECT_EQ(m_Pool.Parent()->Name(), "Pool_Shot");
    EXPECT_EQ(Vec2(a->Owner().Position().x, b->Owner().Position().x), Vec2(1, 5));

    m_Pool.Release(a);
    m_Pool.Release(b->Owner());
    m_Pool.Release(a);
    EXPECT_FALSE(a->Owner().IsActiveSelf());
    EXPECT_THAT(m_Pool.InactiveList(), ElementsAre(a, b));
    m_Pool.Prepare(2);
    EXPECT_EQ(m_Pool.Spawn({}, true, reused), b);
    EXPECT_TRUE(reused);
    m_Pool.Prepare(5);
    EXPECT_THAT(m_Pool.InactiveList(), SizeIs(6));
}

TEST_F(PoolsTest, AtTheLimitTheOldestMovesWithoutBeingSwitchedOff) {
    int spawns = 0;
    m_Pool.limitNumber = 2;
    m_Pool.onSpawn = [&](Ref<PooledShot>) { ++spawns; };
    const auto first = m_Pool.Spawn();
    const auto second = m_Pool.Spawn();
    m_Pool.Spawn(Math::kUp, true);
    EXPECT_THAT(m_Pool.ActiveList(), ElementsAre(second, first));
    EXPECT_EQ(first->Owner().Position(), Math::kUp);
    EXPECT_EQ(first->enables, 1);
    EXPECT_EQ(spawns, 3);
}

TEST_F(PoolsTest, CopesWithItemsSwitchedOffOrDestroyedFromOutside) {
    const auto stray = m_Pool.Spawn();
    stray->Owner().SetActive(false);
    const auto fresh = m_Pool.Spawn();
    EXPECT_NE(fresh, stray);
    EXPECT_EQ(m_Pool.Spawn(), stray);

    m_Pool.Release(stray);
    m_Pool.Release(fresh, 0.1f);
    stray->Owner().DestroyImmediately();
    fresh->Owner().DestroyImmediately();
    RunSeconds(0.2f);
    const auto last = m_Pool.Spawn();
    EXPECT_THAT(m_Pool.ActiveList(), ElementsAre(last));
    m_Pool.DestroyAll();
    RunFrames();
    EXPECT_EQ(m_Pool.Parent()->ChildCount(), 0);
}

TEST_F(PoolsTest, ReleaseAllListsItemsThatReleaseThemselvesOnce) {
    List<Ref<PooledShot>> shots;
    for (int i = 0; i < 3; ++i) {
        const auto shot = shots.emplace_back(m_Pool.Spawn());
        shot->onDisabled = Bind(&m_Pool, [this, shot] { m_Pool.Release(shot); });
    }
    m_Pool.ReleaseAll();
    EXPECT_EQ(m_Pool.InactiveList(), shots);
    EXPECT_EQ(m_Pool.Parent()->GetComponentsInChildren<PooledShot>(Inactive::Skip).Count(), 0);
}

TEST_F(PoolsTest, ReleasingManyAtOnceKeepsTheRestInOrder) {
    List<Ref<PooledShot>> shots;
    for (int i = 0; i < 5; ++i) shots.push_back(m_Pool.Spawn());
    m_Pool.Release(shots[4]);
    // Named twice, and one already back: each goes back once.
    m_Pool.Release(List<Ref<PooledShot>>{shots[3], shots[0], shots[3], shots[4]});
    EXPECT_THAT(m_Pool.ActiveList(), ElementsAre(shots[1], shots[2]));
    EXPECT_THAT(m_Pool.InactiveList(), ElementsAre(shots[4], shots[0], shots[3]));
    EXPECT_FALSE(shots[0]->Owner().IsActiveSelf() || shots[3]->Owner().IsActiveSelf());
}

TEST_F(PoolsTest, ALaterDelayReplacesThePendingOne) {
    const auto delayed = m_Pool.Spawn();
    const auto conditional = m_Pool.Spawn();
    m_Pool.Release(delayed, 2);
    m_Pool.Release(conditional->Owner(), [] { return Time::Elapsed() > 3; });
    RunSeconds(1);
    m_Pool.Release(delayed, 5);
    RunSeconds(4.9f);
    EXPECT_THAT(m_Pool.ActiveList(), ElementsAre(delayed));
    RunSeconds(0.2f);
    EXPECT_THAT(m_Pool.ActiveList(), IsEmpty());
}

TEST_F(PoolsTest, ATemplateInTheSceneIsHandedOutFirst) {
    const auto placed = Clone(m_Prefab);
    CustomPool<PooledShot> pool(placed->Owner(), 2, nullptr);
    EXPECT_FALSE(placed->Owner().IsActive());
    EXPECT_EQ(pool.Spawn(), placed);
    EXPECT_THAT(pool.InactiveList(), SizeIs(2));
}

TEST_F(PoolsTest, AContainerFindsThePoolOfEachItem) {
    PoolsContainer<PooledShot> pools("Shots", 1);
    const auto rocket = Template("Rocket");
    const auto outsider = Clone(m_Prefab);
    pools.CreatePool(m_Prefab, {outsider});
    const auto a = pools.Spawn(rocket, Math::kUp);
    const auto b = pools.Spawn(m_Prefab);
    EXPECT_THAT(pools.GetActiveList(), ElementsAre(outsider, b, a));
    EXPECT_EQ(pools.FindComponent(a->Owner()), a);
    EXPECT_EQ(outsider->Owner().Parent(), pools.container);

    pools.Release(a);
    pools.Release(outsider);
    pools.Release(Ref<PooledShot>());
    EXPECT_THAT(pools.Add(rocket).InactiveList(), ElementsAre(a));
    EXPECT_THAT(pools.GetAllItems(), ElementsAre(b, outsider, a));
    // Released items are still found by their objects, but no object of the same template outside the pools is.
    EXPECT_EQ(pools.FindComponent(a->Owner()), a);
    EXPECT_EQ(pools.FindComponent(outsider->Owner()), outsider);
    EXPECT_FALSE(pools.FindComponent(Clone(rocket)->Owner()));
    EXPECT_FALSE(pools.FindComponent(pools.container));

    const auto other = MakeShared<CustomPool<PooledShot>>(rocket, 2, nullptr);
    EXPECT_THAT(pools.Add(other).InactiveList(), SizeIs(3));
    pools.ReleaseAll();
    EXPECT_THAT(pools.GetActiveList(), IsEmpty());
}

// Giving back leaves holes that close up later, yet the pool must hand out and list what plain lists that close up at
// once would. Such lists are played against the pool, step by step, over runs long enough to close up many times,
// with items released twice, items that are already back, another pool's item, and items released by their objects.
TEST_F(PoolsTest, KeepsTheOrderOfAPlainListThroughHolesAndClosingUp) {
    struct Case {
        int seed;
        int steps;
        int releasePercent;  ///< Of the steps, the rest spawning.
        int readEvery;       ///< Steps between reads of the active list, which close it up.
        int limit = 0;
    };
    const Case cases[] = {
        {1, 600, 50, 1}, {2, 900, 45, 13}, {3, 900, 55, 1000}, {4, 400, 70, 50}, {5, 900, 35, 100, 9}};

    for (const Case& test : cases) {
        SCOPED_TRACE(test.seed);
        CustomPool<PooledShot> pool{m_Prefab, 0, nullptr};
        pool.limitNumber = test.limit;
        CustomPool<PooledShot> other{m_Prefab, 3, nullptr};
        List<Ref<PooledShot>> active, inactive, ever;
        std::map<int, std::uint32_t> marks;
        std::mt19937 random(test.seed);
        const auto pick = [&](const List<Ref<PooledShot>>& items) { return items[int(random() % items.size())]; };
        const auto release = [&](const Ref<PooledShot>& item) {
            if (active.Remove(item)) inactive.push_back(item);
        };

        for (int step = 1; step <= test.steps; ++step) {
            if (int(random() % 100) >= test.releasePercent || ever.empty()) {
                if (test.limit > 0 && active.Count() == test.limit) {
                    inactive.push_back(active.front());
                    active.RemoveAt(0);
                }
                const Ref<PooledShot> item = pool.Spawn();
                marks[item->InstanceId()] = pool.NewestMark();
                if (inactive.empty()) {
                    ever.push_back(item);
                } else {
                    ASSERT_EQ(item, inactive.back()) << step;
                    inactive.pop_back();
                }
                active.push_back(item);
            } else if (const int kind = int(random() % 5); kind == 0) {
                // Any item of the pool, out or not, and one of another pool's that this pool never had.
                const Ref<PooledShot> item = pick(ever);
                pool.Release(item);
                release(item);
                pool.Release(other.InactiveList().front());
            } else if (kind == 1) {
                const Ref<PooledShot> item = pick(ever);
                pool.Release(item->Owner());
                release(item);
            } else if (kind == 2) {
                List<Ref<PooledShot>> some;
                for (int i = int(random() % 5); i >= 0; --i) some.push_back(pick(ever));
                if (random() % 2) {
                    pool.Release(some);
                } else {
                    // With the marks of their last spawns, stale once they went back or the list closed up behind
                    // them, and now and then one off by a place.
                    List<CustomPool<PooledShot>::Marked> marked;
                    for (const Ref<PooledShot>& item : some) {
                        marked.push_back({item, marks[item->InstanceId()] + (random() % 8 == 0 ? 1 : 0)});
                    }
                    pool.Release(marked);
                }
                // Shelved in the order in which they came out, each once.
                for (const Ref<PooledShot>& item : List<Ref<PooledShot>>(active)) {
                    if (some.Contains(item)) release(item);
                }
            } else if (!active.empty()) {
                const Ref<PooledShot> item = pick(active);
                pool.Release(item);
                pool.Release(item);
                release(item);
            }
            ASSERT_EQ(pool.InactiveList(), inactive) << step;
            ASSERT_EQ(bool(pool.FindFromActive(ever.back())), active.Contains(ever.back())) << step;
            if (step % test.readEvery == 0) ASSERT_EQ(pool.ActiveList(), active) << step;
        }
        EXPECT_EQ(pool.ActiveList(), active);
        for (const Ref<PooledShot>& item : ever) EXPECT_EQ(item->Owner().IsActiveSelf(), active.Contains(item));
    }
}

TEST_F(PoolsTest, AtTheLimitTheOldestStillOutIsHandedOutAgain) {
    m_Pool.limitNumber = 3;
    const auto a = m_Pool.Spawn();
    const auto b = m_Pool.Spawn();
    const auto c = m_Pool.Spawn();
    m_Pool.Release(a);
    EXPECT_EQ(m_Pool.Spawn(), a);
    EXPECT_EQ(m_Pool.Spawn(), b);
    EXPECT_THAT(m_Pool.ActiveList(), ElementsAre(c, a, b));
    EXPECT_EQ(b->enables, 1);
}

TEST(IdTableTest, FindsEveryIdThroughItsGrowthAndKeepsTheFirstValue) {
    Common::IdTable<> table;
    EXPECT_EQ(table.Find(1), nullptr);
    // Runs of ids with gaps, as objects are made between the copies of a pool, and enough of them to grow many times.
    for (int id = 1; id < 20000; id += id % 7 == 0 ? 5 : 1) table.Add(id, -id);
    table.Add(14, 1);
    for (int id = 1; id < 20000; id += id % 7 == 0 ? 5 : 1) {
        ASSERT_NE(table.Find(id), nullptr) << id;
        ASSERT_EQ(*table.Find(id), -id);
    }
    EXPECT_EQ(table.Find(9), nullptr);
    EXPECT_EQ(table.Find(20003), nullptr);
}

}  // namespace
}  // namespace Orvik

// Members that no test calls must still compile.
template class Orvik::Common::CustomPool<Engine::Component>;
template class Orvik::Common::PoolsContainer<Engine::Component>;
