/*
 * Follows a target through a camera blend and a shake, where animator states pick the cues and an
 * impulse shakes the view.
 */
#include "engine/animation/CameraDirector.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ImpulseSource.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using CameraDirectorTest = EngineTest;

TEST_F(CameraDirectorTest, KeepsAMovingTargetCentredThroughABlendAndSettlesAfterAShake) {
    const auto director = Spawn<CameraDirector>(R"({
        "Animator": {"states": {"Near": {}, "Far": {}}}, "ImpulseSource": {},
        "CameraDirector": {"camera": "Eye", "animator": ".", "impulses": ".",
                           "cues": {"Near": {"camera": "Near"}, "Far": {"camera": "Far", "blend": 1}}},
        "children": {
            "Eye": {"Camera": {}},
            "Near": {"VirtualCamera": {"followOffset": [5, 5, 5], "orthographicSize": 4}},
            "Far": {"VirtualCamera": {"followOffset": [-9, 9, -9], "orthographicSize": 8}}
        }})");
    const Ref<Camera> camera = director->Owner().GetComponentInChildren<Camera>();
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    const auto offCentre = [&] { return glm::distance(Vec2(camera->WorldToViewport(hero->Position())), Vec2(0.5f)); };
    director->SetTarget(hero);
    RunFrames();

    director->GetComponent<Animator>()->SetTrigger("Far");
    RunFrames();
    // Moving the target after the blend has begun shows that the view follows it, not the place
    // where it stood.
    hero->SetPosition({3, 0, 0});
    RunSeconds(0.5f);
    // Half of the one-second blend is half way from size 4 to 8; the tolerance takes in the extra
    // frame run before.
    EXPECT_NEAR(camera->OrthographicSize(), 6, 0.2f);
    EXPECT_LT(offCentre(), 1e-4f);

    director->GetComponent<ImpulseSource>()->GenerateImpulse();
    RunFrames();
    EXPECT_GT(offCentre(), 1e-3f);
    RunSeconds(1);
    // The blend and the shake are both over: the target at (3, 0, 0) plus Far's offset (-9, 9,
    // -9).
    EXPECT_TRUE(Math::Approximately(camera->Owner().Position(), Vec3(-6, 9, -9)));
}

}  // namespace
}  // namespace Engine
