/*
 * Checks how pooled effects are shared out and put away. The tests spawn sparks from one template
 * through SpawnFX, release some of them with a delay, and read from the active flag whether a
 * spark is still out.
 */
#include "battle/hub/PoolsManager.h"

#include "framework/effects/FX_ParticleComponent.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

class PoolsManagerTest : public GameDataTest {
protected:
    PoolsManagerTest() : m_Pools(Spawn<PoolsManager>(R"({"PoolsManager": {}})")) {
        // The particles loop, so a spark does not run out by itself while a test is waiting for
        // its release.
        Assets::Put("Test/Spark", R"({"FX_ParticleComponent": {}, "ParticleSystem": {"duration": 5, "loop": true}})");
        m_Spark = Templates::Load<FX_ParticleComponent>("Test/Spark");
    }

    Ref<FX_ParticleComponent> SpawnSpark(Vec3 position = {}) { return m_Pools->SpawnFX(m_Spark, position); }

    Ref<PoolsManager> m_Pools;
    Ref<FX_ParticleComponent> m_Spark;
};

TEST_F(PoolsManagerTest, ASeventeenthEffectOfOneKindTakesOverTheOldest) {
    const Ref<FX_ParticleComponent> oldest = SpawnSpark();
    List<Ref<FX_ParticleComponent>> effects{oldest};
    // With the oldest, these make sixteen. The next spawn returns the first object again, moved to
    // its new place, and none of the sixteen is put away.
    for (int i = 1; i < 16; ++i) effects.push_back(SpawnSpark());
    const Ref<FX_ParticleComponent> seventeenth = SpawnSpark({7, 0, 0});
    EXPECT_EQ(seventeenth, oldest);
    EXPECT_EQ(oldest->Owner().Position(), Vec3(7, 0, 0));
    EXPECT_TRUE(std::ranges::all_of(effects, [](const auto& effect) { return effect->Owner().IsActive(); }));
}

TEST_F(PoolsManagerTest, OnlyTheLatestDelayOfAReleaseCounts) {
    // Both orders are needed. With 1 then 0.2 the spark is gone at 0.5 s; with 0.2 then 1 it is
    // still out at 0.5 s and gone by 1.1 s.
    const std::pair<float, float> cases[] = {{1, 0.2f}, {0.2f, 1}};
    for (const auto& [first, second] : cases) {
        const Ref<FX_ParticleComponent> spark = SpawnSpark();
        m_Pools->ReleaseFX(spark, first);
        m_Pools->ReleaseFX(spark, second);
        RunSeconds(0.5f);
        EXPECT_EQ(spark->Owner().IsActive(), second > 0.5f) << first << " then " << second;
        RunSeconds(0.6f);
        EXPECT_FALSE(spark->Owner().IsActive());
    }
}

TEST_F(PoolsManagerTest, ADelayedReleaseWaitsWhileTheGameIsPaused) {
    const Ref<FX_ParticleComponent> spark = SpawnSpark();
    // At scale 0 frames still run but game time stands still, so the 0.1 s delay begins to count
    // only when the scale is 1 again.
    Time::SetScale(0);
    m_Pools->ReleaseFX(spark, 0.1f);
    RunSeconds(1);
    EXPECT_TRUE(spark->Owner().IsActive());
    Time::SetScale(1);
    RunSeconds(0.15f);
    EXPECT_FALSE(spark->Owner().IsActive());
}

}  // namespace
}  // namespace BW
