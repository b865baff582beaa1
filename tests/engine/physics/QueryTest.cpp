/*
 * Checks rays, sweeps, overlaps and closest points against answers worked out from the sizes and
 * places of the shapes. Each test builds its scene with the fixture's helpers and queries it
 * without running a frame, so a query has to see the colliders as they stand at the call. The
 * layer mask and the choice about triggers narrow down which shapes may answer.
 */
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysMeetEachShapeFromOutsideOnly) {
    Place<SphereCollider>("Enemy", {10, 0, 0});
    Place<CapsuleCollider>("Enemy", {20, 0, 0});
    // Turned by 90 degrees, the box reaches 2 along x and 1 along z, so the ray at x = 31.9 meets
    // it at z = -1.
    Block("Enemy", {30, 0, 0}, {2, 1, 4})->Owner().SetEulerAngles({0, 90, 0});
    MeshWall(40);

    // The capsule's upper end is centred 0.5 above its middle. A ray at height 0.8 passes 0.3
    // above that centre, where the surface lies sqrt(0.25 - 0.09) = 0.4 out: from z = 3 it travels
    // 2.6, and the normal is (0, 0.3, 0.4) / 0.5.
    const struct {
        Vec3 origin, direction;
        float distance;  ///< Negative for a miss.
        Vec3 normal;
    } rays[] = {
        {{10, 0, -3}, {0, 0, 7}, 2.5f, {0, 0, -1}},
        {{10, 0, -3}, {0, 0, -1}, -1},
        {{10, 0, -3}, {}, -1},
        {{10, 0, -9}, {0, 0, 1}, -1},
        {{10, 0, 0.1f}, {0, 0, -1}, -1},
        {{20, 0.4f, 3}, {0, 0, -1}, 2.5f, {0, 0, 1}},
        {{20, 0.8f, 3}, {0, 0, -1}, 2.6f, {0, 0.6f, 0.8f}},
        {{20, 1.1f, 3}, {0, 0, -1}, -1},
        {{20.3f, 3, 0}, {0, -1, 0}, 2.1f, {0.6f, 0.8f, 0}},
        {{20.6f, 3, 0}, {0, -1, 0}, -1},
        {{31.9f, 0, -3}, {0, 0, 1}, 2, {0, 0, -1}},
        {{32, 3, 1}, {0, -1, 0}, 2.5f, {0, 1, 0}},
        {{30, 0, 0}, {0, 1, 0}, -1},
        {{43, 1, 0.3f}, {-1, 0, 0}, 3, {1, 0, 0}},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(&ray - rays);
        // The shapes stand 10 apart and a ray reaches 5, so the one from z = -9 ends short of the
        // sphere, 8.5 away.
        const RaycastHit hit = Physics::Raycast(ray.origin, ray.direction, 5, LayerMask::All());
        EXPECT_EQ(static_cast<bool>(hit), ray.distance >= 0);
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, ray.distance, 1e-3f);
        EXPECT_THAT(hit.point, IsNear(ray.origin + Math::Normalized(ray.direction) * ray.distance, 1e-3f));
        EXPECT_THAT(hit.normal, IsNear(ray.normal, 1e-3f));
    }
}

TEST_F(QueryTest, SeesChangesMadeInTheSameFrame) {
    const Ref<SceneObject> parent = SceneObject::Create("Tile");
    const auto far = Block("Obstacle", {9, 0, 0}, Vec3(1));
    const auto near = Place<BoxCollider>("Obstacle", {5, 0, 0}, parent);
    const auto look = [](Triggers triggers = Triggers::Include) {
        // A miss leaves the distance at 0, which the checks for an empty layer rely on.
        return Physics::Raycast({}, Math::kRight, INFINITY, Mask("Obstacle"), triggers).distance;
    };
    EXPECT_EQ(look(), 4.5f);
    parent->SetPosition({1, 0, 0});
    EXPECT_EQ(look(), 5.5f);
    // The near box is centred at x = 6 by now, so at twice the size its face is at 6 - 1 = 5.
    near->Owner().SetLocalScale(Vec3(2));
    EXPECT_EQ(look(), 5);
    EXPECT_EQ(near->WorldBounds().Min(), Vec3(5, -1, -1));
    near->SetTrigger(true);
    EXPECT_EQ(look(), 5);
    EXPECT_EQ(look(Triggers::Skip), 8.5f);
    parent->SetActive(false);
    EXPECT_EQ(look(), 8.5f);
    // Out of the searches while inactive, the box still answers for its own shape.
    EXPECT_EQ(near->ClosestPoint({0, 3, 0}), Vec3(5, 1, 0));
    far->Owner().SetLayer(0);
    EXPECT_EQ(look(), 0);
    EXPECT_EQ(Physics::Raycast({}, Math::kRight, INFINITY, LayerMask::Of(0)).distance, 8.5f);
}

TEST_F(QueryTest, ATriggerMovedAfterASearchOfAnotherLayerIsSeenWhereItWent) {
    const auto shot = Place<SphereCollider>("PlayerWeapon", {5, 0, 0});
    shot->SetTrigger(true);
    SceneObject& object = shot->Owner();
    const auto look = [](std::string_view layer) {
        return Physics::Raycast({}, Math::kRight, INFINITY, Mask(layer)).distance;
    };
    const auto elsewhere = [&] { EXPECT_EQ(look("Obstacle"), 0); };

    EXPECT_EQ(look("PlayerWeapon"), 4.5f);
    // Each change builds on the ones before, so their order matters: the sphere is at 8 when its
    // radius becomes 1, which puts its surface at 7.
    const std::tuple<const char*, Action<>, Action<>> changes[] = {
        {"moving", [&] { object.SetPosition({7, 0, 0}); }, [&] { EXPECT_EQ(look("PlayerWeapon"), 6.5f); }},
        {"moving, then measured", [&] { object.SetPosition({8, 0, 0}); },
         [&] { EXPECT_EQ(shot->ClosestPoint({}), Vec3(7.5f, 0, 0)); }},
        {"growing", [&] { shot->SetRadius(1); }, [&] { EXPECT_EQ(look("PlayerWeapon"), 7); }},
        {"changing layer", [&] { object.SetLayer(Layers::IndexOf("EnemyWeapon")); },
         [&] {
             EXPECT_EQ(look("PlayerWeapon"), 0);
             EXPECT_EQ(look("EnemyWeapon"), 7);
         }},
        {"moving on the new layer", [&] { object.SetPosition({6, 0, 0}); }, [&] { EXPECT_EQ(look("EnemyWeapon"), 5); }},
        {"becoming solid", [&] { shot->SetTrigger(false); },
         [&] {
             EXPECT_EQ(Physics::Raycast({}, Math::kRight, INFINITY, Mask("EnemyWeapon"), Triggers::Skip).distance, 5);
         }},
    };
    for (const auto& [name, change, check] : changes) {
        SCOPED_TRACE(name);
        elsewhere();
        change();
        // Searching the empty layer between the change and the check must not use up the news of
        // the change.
        elsewhere();
        check();
    }
}

TEST_F(QueryTest, CastsAndOverlapsUseTheTrueShapes) {
    const auto wall = MeshWall(9);
    const auto capsule = Place<CapsuleCollider>("Enemy", {5, 0, 0.6f});
    const auto start = Place<SphereCollider>("Enemy", {});
    const LayerMask all = LayerMask::All();

    // The sphere at the start is overlapped from the outset and is not reported. The capsule lies
    // 0.6 off the path and the radii add up to 1, so they touch 0.8 before its centre, at 4.2.
    const List<RaycastHit> hits = Physics::SphereCastAll({}, 0.5f, Math::kRight, Physics::kFar, all);
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_EQ(hits[0].collider, capsule);
    EXPECT_NEAR(hits[0].distance, 4.2f, 0.01f);
    EXPECT_THAT(hits[0].normal, IsNear(Vec3(-0.8f, 0, -0.6f), 0.02f));
    EXPECT_NEAR(hits[1].distance, 8.5f, 0.01f);
    EXPECT_FALSE(Physics::SphereCast({}, 0.5f, Math::kRight, 4, all));
    const Quat diagonal = Math::FromYaw(45);
    // The box is given by its half extents: turned by 45 degrees it reaches sqrt(2) ahead, and 9 -
    // 1.414 = 7.586.
    EXPECT_NEAR(Physics::BoxCast({}, Vec3(1), Math::kRight, diagonal, 20, Mask("Obstacle")).distance, 7.586f, 0.01f);

    EXPECT_THAT(Physics::OverlapSphere({5, 0, 0}, 4.6f, all), ElementsAre(wall, capsule, start));
    EXPECT_THAT(Physics::OverlapBox({7, 0, 0.6f}, Vec3(1.2f), {}, all), IsEmpty());
    // Unturned, the box ends at x = 5.8, short of the capsule's side at 5.5; turned, its corner
    // reaches 7 - 1.697 = 5.303.
    EXPECT_THAT(Physics::OverlapBox({7, 0, 0.6f}, Vec3(1.2f), diagonal, all), ElementsAre(capsule));
    EXPECT_THAT(Physics::OverlapBox({8, 0, 0.6f}, Vec3(4), {}, Mask("Enemy")), ElementsAre(capsule));

    EXPECT_THAT(capsule->ClosestPoint({5, 9, 0.6f}), IsNear(Vec3(5, 1, 0.6f), 1e-4f));
    // A point inside the capsule is its own closest point.
    EXPECT_EQ(capsule->ClosestPoint({5, 0.2f, 0.5f}), Vec3(5, 0.2f, 0.5f));
    EXPECT_THAT(wall->ClosestPoint({0, 7, 2.5f}), IsNear(Vec3(9, 3, 2.5f), 0.01f));
}

}  // namespace
}  // namespace Engine
