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
    for (const auto [customLife, life] : {std::pair{0.0f, 1.0f}, {0.3f, 0.3f}}) {
        m_Effect->Play(true, customLife);
        RunSeconds(life - 0.1f);
        EXPECT_GT(m_Effect->Main()->ParticleCount(), 0);
        RunSeconds(0.2f);
        EXPECT_FALSE(m_Effect->Owner().IsActive());
    }
    m_Effect->Play(false);
    RunSeconds(2);
    EXPECT_TRUE(m_Effect->Owner().IsActive());
    EXPECT_EQ(hidden, 2);
}

TEST_F(FX_ParticleComponentTest, FitsACollider) {
    const Ref<SceneObject> body = SceneObject::Create("Body");
    m_Effect->Scale(body->AddComponent<SphereCollider>());
    EXPECT_EQ(m_Effect->Owner().LocalScale(), Vec3(0.25f));

    const auto box = body->AddComponent<BoxCollider>();
    box->SetSize({3, 5, 3});
    m_Effect->Scale(box);
    EXPECT_EQ(m_Effect->Owner().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Orvik
