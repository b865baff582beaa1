/*
 * Tests tweens: their delay and callbacks, their end on the exact target, how they are cut short,
 * and which of them run while time stands still. The call that makes a tween only sets it up and
 * frames move it, so even one of zero length has its effect in the next frame.
 */
#include "engine/animation/Tween.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, RunsAfterItsDelayAndEndsExactlyOnItsTarget) {
    const Ref<SceneObject> object = SceneObject::Create("Jumper");
    const Vec3 landing(0.1f, 0, 7.3f);
    std::string calls;
    Tweens::Jump(*object, landing, 2, 1).SetDelay(0.5f).OnStart([&] { calls += "start "; }).OnComplete([&] {
        calls += "end";
    });
    // The tween has to run on although its object is inactive.
    object->SetActive(false);

    RunSeconds(0.4f);
    EXPECT_EQ(calls, "");
    RunSeconds(0.6f);
    // After 1 s in all, less the delay of 0.5, the jump is half done and at its height of 2.
    EXPECT_NEAR(object->Position().y, 2, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(calls, "start end");
    EXPECT_EQ(object->Position(), landing);
}

TEST_F(TweenTest, KillingOrDestroyingTheTargetSkipsCompletion) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    const Ref<SceneObject> other = SceneObject::Create("Other");
    Tweens::Scale(*doomed, Vec3(2), 1).OnComplete([] { FAIL(); });
    Tweens::Scale(*other, Vec3(2), 1).SetId(7).OnComplete([] { FAIL(); });
    RunFrames();
    doomed->Destroy();
    Tweens::Kill(7);
    RunSeconds(2);
    // One frame had moved the scale a little before the kill, and it stays there.
    EXPECT_LT(other->LocalScale().x, 1.1f);
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    float scaled = 0, unscaled = 0, instant = 0;
    Tweens::Value({}, 0.0f, 1, 0.1f, [&](float value) { scaled = value; });
    Tweens::Value({}, 0.0f, 1, 0.1f, [&](float value) { unscaled = value; }).SetUnscaled();
    Tweens::Value({}, 0.0f, 1, 0, [&](float value) { instant = value; });
    EXPECT_EQ(instant, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Vec3(scaled, unscaled, instant), Vec3(0, 1, 1));
}

TEST(EaseTest, EveryEaseIsContinuousAtBothEnds) {
    for (const auto& [value, name] : Enumerators<Ease>()) {
        if (name == "Step") continue;
        EXPECT_NEAR(Eased(static_cast<Ease>(value), 1e-4f), 0, 0.01f) << name;
        EXPECT_NEAR(Eased(static_cast<Ease>(value), 1 - 1e-4f), 1, 0.01f) << name;
    }
    // OutCubic at one half is 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
}

}  // namespace
}  // namespace Engine
