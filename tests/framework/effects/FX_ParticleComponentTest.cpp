/*
 * Plays effects over simulated time and checks when they hide, which particle systems they drive
 * and how they scale to a collider. The fixture's effect has radius 2 and particles that live up
 * to one second, and the expected numbers follow from both.
 */
#include "framework/effects/FX_ParticleComponent.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

class FX_ParticleComponentTest : public EngineTest {
protected:
    Ref<FX_ParticleComponent> m_Effect = Spawn<FX_ParticleComponent>(R"({
        "FX_ParticleComponent": {"radius": 2},
        "ParticleSystem": {"duration": 0.5, "lifetime": [0.2, 1], "rate": 60}
    })");
};

TEST_F(FX_ParticleComponentTest, HidesAfterItsLifeAndCanBePlayedAgain) {
    int hidden = 0;
    m_Effect->onHidden = [&] { ++hidden; };
    // A custom life of 0 falls back on the effect's own, here 1 second: the longest particle
    // lifetime, not the duration of 0.5. Each round looks 0.1 seconds before the end and 0.1
    // seconds after it. The second round also shows that Play wakes an object that was hidden.
    for (const auto [customLife, life] : {std::pair{0.0f, 1.0f}, {0.3f, 0.3f}}) {
        m_Effect->Play(true, customLife);
        RunSeconds(life - 0.1f);
        EXPECT_GT(m_Effect->Main()->ParticleCount(), 0);
        RunSeconds(0.2f);
        EXPECT_FALSE(m_Effect->Owner().IsActive());
    }
    // Without the first flag the object stays active after its particles are gone, and onHidden is
    // not called a third time.
    m_Effect->Play(false);
    RunSeconds(2);
    EXPECT_TRUE(m_Effect->Owner().IsActive());
    EXPECT_EQ(hidden, 2);
}

TEST_F(FX_ParticleComponentTest, PlaysStopsAndClearsEverySystemBelowItWhereverTheyStand) {
    // Systems nested under one another, side by side and two on one object; with one on the effect's object, or none.
    const std::string system = R"({"duration": 0.5, "lifetime": 1, "rate": 60})";
    // A carries two systems and has B below it, while C stands beside A. That makes four, or five
    // when the root has one too.
    const std::string below = R"("children": {"A": {"ParticleSystem": )" + system + R"(, "ParticleSystem#2": )" +
                              system + R"(, "children": {"B": {"ParticleSystem": )" + system +
                              R"(}}}, "C": {"ParticleSystem": )" + system + "}}";
    const std::string layouts[] = {R"({"FX_ParticleComponent": {}, "ParticleSystem": )" + system + ", " + below + "}",
                                   R"({"FX_ParticleComponent": {}, )" + below + "}"};
    for (const std::string& layout : layouts) {
        const auto effect = Spawn<FX_ParticleComponent>(layout);
        const List<Ref<ParticleSystem>> systems = effect->Owner().GetComponentsInChildren<ParticleSystem>();
        // all_of holds for an empty list, so the checks below would pass without testing anything
        // if no systems were found.
        ASSERT_GE(systems.Count(), 4) << layout;
        const auto all = [&](auto holds) {
            return std::ranges::all_of(systems, [&](const Ref<ParticleSystem>& one) { return holds(*one); });
        };

        // Stopping first makes sure that Play has to turn emission back on, rather than finding it
        // on from the spawn.
        effect->Stop();
        effect->Play(false);
        EXPECT_TRUE(all([](const ParticleSystem& one) { return one.IsPlaying() && one.IsEmissionEnabled(); }))
            << layout;
        RunSeconds(0.2f);
        EXPECT_TRUE(all([](const ParticleSystem& one) { return one.ParticleCount() > 0; })) << layout;
        effect->Stop();
        EXPECT_TRUE(all([](const ParticleSystem& one) { return !one.IsPlaying() && !one.IsEmissionEnabled(); }))
            << layout;
        effect->Clear();
        EXPECT_TRUE(all([](const ParticleSystem& one) { return one.ParticleCount() == 0; })) << layout;
    }
}

TEST_F(FX_ParticleComponentTest, FitsACollider) {
    const Ref<SceneObject> body = SceneObject::Create("Body");
    m_Effect->Scale(body->AddComponent<SphereCollider>());
    // The sphere's radius of 0.5 over the effect's radius of 2 gives 0.25.
    EXPECT_EQ(m_Effect->Owner().LocalScale(), Vec3(0.25f));

    const auto box = body->AddComponent<BoxCollider>();
    box->SetSize({3, 5, 3});
    m_Effect->Scale(box);
    // Scale 1 means that the box counts as radius 2, which lies between its half sizes of 1.5 and
    // 2.5. The scale is set afresh and not multiplied onto the 0.25 left by the sphere.
    EXPECT_EQ(m_Effect->Owner().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Orvik
