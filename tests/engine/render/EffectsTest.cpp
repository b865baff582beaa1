/*
 * Steps particles, trails and debug lines through simulated time and checks how many are left and
 * where their bounds lie. Effects are spawned from JSON, then moved, played or stopped between
 * frames, so the order of those calls is part of what is tested. The expected numbers come from
 * the time stepped, where RunFrames advances about a sixtieth of a second per frame.
 */
#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "engine/render/DebugLines.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesAreEmittedAsAuthoredWhateverTheFrameLength) {
    // Each case runs for one second in all, and a lifetime of 9 lets no particle die, so the count
    // is everything emitted. Looping every 0.3 s starts at 0, 0.3, 0.6 and 0.9, giving 4 * 5 = 20.
    // A rate of 25 for 0.5 s gives 12.5, cut to 12, and the burst at 1.5 s is not reached.
    const std::pair<const char*, int> cases[] = {
        {R"("count": 5, "duration": 0.3)", 5},
        {R"("count": 5, "duration": 0.3, "loop": true)", 20},
        {R"("bursts": [{"time": 0.5, "count": 3}, {"time": 1.5, "count": 9}], "duration": 2)", 3},
        {R"("rate": 25, "duration": 0.5)", 12},
        {R"("rate": 1000, "maxParticles": 30)", 30},
        {R"("count": 5, "playOnEnable": false)", 0},
        {R"("count": 5, "emit": false)", 0},
    };
    for (const int frames : {60, 11}) {
        for (const auto& [settings, count] : cases) {
            const auto system =
                Spawn<ParticleSystem>(fmt::format(R"({{"ParticleSystem": {{"lifetime": 9, {}}}}})", settings));
            for (int i = 0; i < frames; ++i) Runtime::Step(1.0 / frames);
            EXPECT_EQ(system->ParticleCount(), count) << settings << " in " << frames << " frames";
        }
    }
}

TEST_F(EffectsTest, AReusedEffectStartsAfreshWhereItIsThenPut) {
    const auto system = Spawn<ParticleSystem>(R"({
        "ParticleSystem": {"count": 4, "size": 0.5, "lifetime": 0.5},
        "children": {"Smoke": {"ParticleSystem": {"rate": 60, "loop": true, "lifetime": 0.5}}}
    })");
    const Ref<ParticleSystem> smoke = system->Owner().Find("Smoke")->GetComponent<ParticleSystem>();
    RunFrames(5);
    const float size = system->WorldBounds().size.x;

    system->Clear();
    system->Play();
    // Moving comes after Play() but before the next frame, so a burst placed at the moment of
    // Play() would be centred on the old position.
    system->Owner().SetPosition({7, 0, 0});
    system->Owner().SetLocalScale(Vec3(3));
    RunFrames(5);
    EXPECT_EQ(system->ParticleCount(), 4);
    EXPECT_EQ(system->WorldBounds().center, Vec3(7, 0, 0));
    EXPECT_EQ(system->WorldBounds().size.x, size * 3);

    // Stopping the parent must stop the looping child too, or the last count could not reach zero.
    // Frames at scale 0 must not age the smoke.
    system->Stop();
    Time::SetScale(0);
    RunFrames(60);
    EXPECT_GT(smoke->ParticleCount(), 0);
    Time::SetScale(1);
    RunFrames(35);
    EXPECT_EQ(system->ParticleCount() + smoke->ParticleCount(), 0);
}

TEST_F(EffectsTest, ParticlesLeaveTheNumbersOfPlayAlone) {
    // A copy of the play stream, taken beforehand, gives the value play must still draw next. The
    // ranges for count and speed force the effect to draw random numbers of its own.
    RandomStream untouched = Random::Play();
    Spawn(R"({"ParticleSystem": {"count": [5, 9], "speed": [1, 2]}})");
    RunFrames(3);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(EffectsTest, ATrailCoversItsDurationAndFadesWhereItWasLeft) {
    const auto trail = Spawn<TrailRenderer>(R"({"TrailRenderer": {"duration": 0.25, "width": 0}})");
    for (int x = 1; x <= 60; ++x) {
        trail->Owner().SetPosition({x, 0, 0});
        RunFrames();
    }
    // One unit a frame for 0.25 s is 15 frames, hence 15 units.
    EXPECT_NEAR(trail->WorldBounds().size.x, 15, 1.5);

    trail->SetEmitting(false);
    trail->Owner().SetPosition({500, 0, 0});
    RunFrames(5);
    EXPECT_EQ(trail->WorldBounds().Max().x, 60);
    RunFrames(15);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(EffectsTest, DebugLinesAreOffUntilAskedForAndThenExpire) {
    DebugLines::Add({}, Math::kUp);
    EXPECT_EQ(DebugLines::Count(), 0);

    DebugLines::SetVisible(true);
    DebugLines::Add({}, Math::kUp);
    // Only this line has a duration, so it alone outlives the two frames.
    DebugLines::Add({}, Math::kUp, Color::White(), 0.5f);
    RunFrames(2);
    EXPECT_EQ(DebugLines::Count(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(DebugLines::Count(), 0);
}

}  // namespace
}  // namespace Engine
