#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/math/Random.h"

/// A fight in outline, the same for the engine and for bare Bullet: capsules walk on tiles while shots fly through
/// them.
namespace Bench::Crowd {

using namespace Engine;

constexpr int kTilesPerSide = 9;
constexpr float kTileSize = 5;

/// How far from the middle everything stays.
constexpr float kReach = 20;
constexpr float kWalkerRadius = 0.5f;
constexpr float kWalkerHeight = 2;
constexpr float kWalkerSpeed = 3;
constexpr float kShotRadius = 0.2f;
constexpr float kShotSpeed = 30;

inline Vec3 TileCenter(int tile) {
    const Vec2 place = (Vec2(tile % kTilesPerSide, tile / kTilesPerSide) - (kTilesPerSide - 1) / 2.0f) * kTileSize;
    return {place.x, -0.5f, place.y};
}

/// Where a walker or a shot is, and how it moves. It turns back at the edge.
struct Course {
    Course() = default;
    Course(RandomStream& random, float height, float speed)
        : start{random.Range(-kReach, kReach), height, random.Range(-kReach, kReach)},
          velocity(Math::DirectionOfYaw(random.Range(0.0f, 360.0f)) * speed) {}

    const Vec3& VelocityAt(const Vec3& position) {
        for (const int axis : {0, 2}) {
            if (std::abs(position[axis]) > kReach) velocity[axis] = std::copysign(velocity[axis], -position[axis]);
        }
        return velocity;
    }

    Vec3 start;
    Vec3 velocity;
};

/// Times frames, once the crowd has sorted itself out.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
}

/// Walkers, then shots.
inline void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({40, 300})->Args({100, 1000})->Args({400, 3000})->Unit(benchmark::kMillisecond);
}

}  // namespace Bench::Crowd
