/*
 * Checks pieces of the arena's scenery one at a time: themed props, fog barriers, a cone of light,
 * the shock wave and the renderer culling. Each test spawns its objects from game data or inline
 * JSON, drives them, and reads the outcome from the meshes, particles, lights and renderers they
 * control.
 */
#include "battle/scenery/ThemeSetting.h"
#include "battle/scenery/ThemedMesh.h"
#include "battle/scenery/culling/OcclusionCulledRenderer.h"
#include "battle/scenery/culling/OcclusionCuller.h"
#include "battle/scenery/decor/ADConeController.h"
#include "battle/scenery/effects/ShockWaveAnim.h"
#include "battle/scenery/props/FogBarrier.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using SceneryTest = GameDataTest;

TEST_F(SceneryTest, ThemedPropsChangeWithTheArenasPaintAndLeaveTheCurrentThemeAlone) {
    // The current theme and the arena's paint are separate values. The prop goes by the theme only
    // until something has been painted, and painting must not write back to the theme.
    ThemeSetting::SetCurTheme(MapTheme::Purple);
    const Ref<ThemedMesh> tuft = Spawn<ThemedMesh>(R"({"extends": "Arena/Blocks#Tuft"})");
    const auto mesh = [](std::string_view path) { return Assets::Require<Mesh>(path); };
    EXPECT_EQ(tuft->SharedMesh(), mesh("Arena/Nature#Mushrooms")) << "before any painting, the current theme's";

    ThemeSetting::Instance().Paint(MapTheme::Blue);
    EXPECT_EQ(tuft->SharedMesh(), mesh("Arena/Nature#Shards")) << "a standing prop follows the paint";
    EXPECT_EQ(ThemeSetting::CurTheme(), MapTheme::Purple);

    tuft->Owner().SetActive(false);
    // The prop is inactive during this painting, so it has to look the paint up when it is
    // activated again.
    ThemeSetting::Instance().Paint(MapTheme::BlackWhite);
    tuft->Owner().SetActive(true);
    EXPECT_EQ(tuft->SharedMesh(), mesh("Arena/Nature#Bolts")) << "one that comes back takes the latest paint";
}

TEST_F(SceneryTest, FogIsAsThickInABigBarrierAsInASmallOne) {
    // The rate follows the floor area and not the volume: 10 by 10 gives 22 to 44, twice the area
    // gives twice that, and 5 by 5, a quarter of the area, gives 5.5 to 11 although the box is
    // also lower.
    const std::pair<Vec3, Spread> cases[] = {{{10, 3, 10}, {22, 44}}, {{20, 3, 10}, {44, 88}}, {{5, 2, 5}, {5.5f, 11}}};
    for (const auto& [size, rate] : cases) {
        const Ref<SceneObject> fog = Spawn(R"({"ParticleSystem": {}, "FogBarrier": {"mFogParticle": "."}})");
        fog->GetComponent<FogBarrier>()->Init(size);
        const ParticleSystem& particles = *fog->GetComponent<ParticleSystem>();
        EXPECT_EQ(particles.shape, EmitterShape::Box);
        EXPECT_EQ(particles.box, size);
        EXPECT_EQ(particles.rate.min, rate.min);
        EXPECT_EQ(particles.rate.max, rate.max);
    }
}

TEST_F(SceneryTest, AConeOpensAsFastFromHalfWayAsFromClosed) {
    const Ref<ADConeController> cone = Spawn<ADConeController>(
        R"({"ADConeController": {"m_MaxRadius": 60, "m_Duration": 2}, "children": {"Spot": {"Light": {"kind": "Spot"}}}})");
    const Ref<Light> light = cone->Owner().GetComponentInChildren<Light>();
    EXPECT_EQ(light->SpotAngle(), 60) << "it is authored open";

    // Opening from 0 to 60 takes 2 s, so from 30 only half of that is left: the cone is still on
    // its way at 0.5 s and fully open by 1.1 s. One that spent the whole 2 s from any start would
    // fail the last check.
    cone->Open(30);
    EXPECT_EQ(light->SpotAngle(), 30);
    RunSeconds(0.5f);
    EXPECT_GT(light->SpotAngle(), 30);
    EXPECT_LT(light->SpotAngle(), 60);
    RunSeconds(0.6f);
    EXPECT_EQ(light->SpotAngle(), 60);

    // A start beyond the greatest angle is held at 60.
    cone->Open(75);
    EXPECT_EQ(light->SpotAngle(), 60);
}

TEST_F(SceneryTest, AShockWaveSaysItIsOverAtEveryStepPastItsEndAndStartsAfreshWhenReused) {
    const Ref<ShockWaveAnim> wave = Spawn<ShockWaveAnim>(R"({"extends": "Battle/Effects#Shockwave"})");
    int finished = 0;
    wave->onFinished = Bind(wave, [&finished] { ++finished; });
    wave->speed = 7.5f;  // Eight steps to a wave.

    int steps = 0;
    // The limit of 60 steps ends the loop if the wave never reports its end.
    for (; finished == 0 && steps < 60; ++steps) RunFrames();
    // An eighth is added at each step, so t reaches 1 at the eighth. The wave is over only past 1,
    // which makes the ninth step, at about 1.125, the first to call back.
    EXPECT_EQ(steps, 9) << "the first step after which it has run its course";
    EXPECT_GT(wave->t, 1);
    // Three more frames bring three more calls, so a handler has to put the wave away or bear
    // being called again.
    RunFrames(3);
    EXPECT_EQ(finished, 4) << "again and again, until its owner puts it away";

    wave->Owner().SetActive(false);
    // Activation sets t back to 0, which is what lets a wave be used again.
    wave->Owner().SetActive(true);
    EXPECT_EQ(wave->t, 0);
    wave->speed = 0;
    finished = 0;
    RunFrames(120);
    EXPECT_EQ(wave->t, 0) << "a wave of no speed stands still";
    EXPECT_EQ(finished, 0);
}

TEST_F(SceneryTest, TheCullerHidesWhatIsOutOfViewAndShowsAllWhenItStops) {
    // The camera looks straight down and sees five units to either side along z, so the origin is
    // in view and anything 40 units off is not.
    const Ref<OcclusionCuller> culler = Spawn<OcclusionCuller>(R"({"OcclusionCuller": {}, "children": {
        "Camera": {"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
                   "Camera": {"orthographic": true, "orthographicSize": 5}}}})");
    const auto Crate = [this](Vec3 a, Vec3 b) {
        return Spawn<OcclusionCulledRenderer>(fmt::format(R"({{"OcclusionCulledRenderer": {{}}, "children": {{
            "A": {{"position": [{}, {}, {}], "MeshRenderer": {{"mesh": {{"parts": [{{"size": 1}}]}}}}}},
            "B": {{"position": [{}, {}, {}], "MeshRenderer": {{"mesh": {{"parts": [{{"size": 1}}]}}}}}}}}}})",
                                                          a.x, a.y, a.z, b.x, b.y, b.z));
    };
    // One child in view is enough to keep the whole crate shown, including the part 40 units away.
    const Ref<OcclusionCulledRenderer> halfSeen = Crate({0, 0, 0}, {40, 0, 0});
    // A single box around both parts would reach across the view, though neither part is in it.
    // Each renderer must be tested by itself for this crate to be hidden.
    const Ref<OcclusionCulledRenderer> unseen = Crate({40, 0, 40}, {-40, 0, 0});
    for (const auto& crate : {halfSeen, unseen}) crate->CacheRenderers();
    RunFrames(2);
    // The camera moves by half a unit, too little to change what either crate should show.
    culler->Owner().Find("Camera")->SetPosition({0, 20, 0.5f});
    RunFrames();

    const auto shown = [](const Ref<OcclusionCulledRenderer>& crate) {
        List<bool> enabled;
        for (const auto& renderer : crate->Owner().GetComponentsInChildren<MeshRenderer>())
            enabled.push_back(renderer->IsEnabled());
        return enabled;
    };
    EXPECT_EQ(shown(halfSeen), List<bool>({true, true}));
    EXPECT_EQ(shown(unseen), List<bool>({false, false}));

    // No frame runs before the check, so the culler must give the renderers back as it is
    // disabled; nothing would show them again later.
    culler->SetEnabled(false);
    EXPECT_EQ(shown(unseen), List<bool>({true, true}));
}

}  // namespace
}  // namespace BW
