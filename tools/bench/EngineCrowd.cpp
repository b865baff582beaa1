/*
 * Runs the crowd through the engine's own scene, components and physics. Walkers move their bodies
 * in the physics step, while shots set their positions in the update and count trigger enters into
 * one shared total. Each run of the benchmark builds its scene, steps it under Measure and shuts
 * the runtime down again.
 */
#include "bench/Crowd.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Bench::Crowd {
namespace {

struct Walker : Component {
    void OnPhysicsStep() override {
        const Vec3 position = body->Position();
        // VelocityAt also turns the stored course: at x = 20.1 a velocity of 2 becomes -2, and
        // stays -2 on further calls while still outside.
        body->MovePosition(position + course.VelocityAt(position) * Time::Delta());
    }

    Course course;
    Ref<RigidBody> body;
};

struct Shot : Component {
    void OnUpdate() override {
        const Vec3 position = Owner().Position();
        Owner().SetPosition(position + course.VelocityAt(position) * Time::Delta());
    }
    void OnTriggerEnter(Collider&) override { ++*hits; }

    Course course;
    // Points to a local of EngineCrowd, so it is valid only while that function runs.
    int* hits = nullptr;
};

SceneObject& Place(const std::string& layer, const Vec3& position) {
    SceneObject& object = *SceneObject::Create(layer);
    object.SetLayer(Layers::IndexOf(layer));
    object.SetPosition(position);
    return object;
}

void AddWalker(const Course& course) {
    SceneObject& object = Place("Enemy", course.start);
    const auto capsule = object.AddComponent<CapsuleCollider>();
    capsule->SetRadius(kWalkerRadius);
    capsule->SetHeight(kWalkerHeight);
    const auto walker = object.AddComponent<Walker>();
    walker->course = course;
    // Has to be set before the first physics step, which uses it unchecked.
    walker->body = object.AddComponent<RigidBody>();
}

void AddShot(const Course& course, int& hits) {
    SceneObject& object = Place("PlayerWeapon", course.start);
    const auto sphere = object.AddComponent<SphereCollider>();
    sphere->SetRadius(kShotRadius);
    sphere->SetTrigger(true);
    object.AddComponent<RigidBody>()->SetUseGravity(false);
    const auto shot = object.AddComponent<Shot>();
    shot->course = course;
    shot->hits = &hits;
}

/// The whole frame, without drawing.
void EngineCrowd(benchmark::State& state) {
    // The same seed and drawing order as in BareWorld, walkers first, give both benchmarks the
    // same starting courses.
    RandomStream random(1);
    int hits = 0;
    for (int tile = 0; tile < kTilesPerSide * kTilesPerSide; ++tile) {
        Place("Ground", TileCenter(tile)).AddComponent<BoxCollider>()->SetSize({kTileSize, 1, kTileSize});
    }
    for (int i = 0; i < state.range(0); ++i) AddWalker({random, kWalkerHeight / 2, kWalkerSpeed});
    for (int i = 0; i < state.range(1); ++i) AddShot({random, 1, kShotSpeed}, hits);

    Measure(state, [&] {
        // Cleared for each frame, so the counter reports the last frame alone.
        hits = 0;
        Runtime::Step(Time::kPhysicsStep);
    });
    state.counters["enters"] = hits;
    Runtime::Shutdown();
    if (Faults::Count() > 0) state.SkipWithError(Faults::Take().front().c_str());
}

BENCHMARK(EngineCrowd)->Name("Crowd/Engine")->Apply(Sizes);

}  // namespace
}  // namespace Bench::Crowd
