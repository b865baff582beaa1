#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace Engine {

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) <= tolerance;
}

/// Writes down what it touches.
struct TouchLog : Component {
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.Name());
        onEnter();
    }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }

    List<std::string> entered;
    List<Collision> collisions;
    Action<> onEnter;
};

/// Builds scenery and bodies on the game's layers.
class PhysicsTest : public EngineTest {
protected:
    static LayerMask Mask(std::string_view layer) { return LayerMask::Of(Layers::IndexOf(layer)); }

    /// The object is named after its layer.
    template <class Shape>
    static Ref<Shape> Place(const std::string& layer, const Vec3& position, Ref<SceneObject> parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::Create(layer, parent);
        object->SetLayer(Layers::IndexOf(layer));
        object->SetPosition(position);
        return object->AddComponent<Shape>();
    }

    static Ref<BoxCollider> Block(const std::string& layer, const Vec3& center, const Vec3& size) {
        const auto box = Place<BoxCollider>(layer, center);
        box->SetSize(size);
        return box;
    }

    /// Tiles of 2 by 2 from -10 to 10, with their tops at height 0.
    static void TileFloor() {
        for (int i = 0; i < 100; ++i) Block("Ground", {i % 10 * 2 - 9, -0.5f, i / 10 * 2 - 9}, {2, 1, 2});
    }

    /// A sheet without thickness across the x axis, in panels of 1 unit.
    static Ref<MeshCollider> MeshWall(float x) {
        std::vector<Vec3> corners;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i <= 20; ++i) {
            corners.insert(corners.end(), {Vec3(0, -1, i - 10.0f), Vec3(0, 3, i - 10.0f)});
            if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
        }
        const auto wall = Place<MeshCollider>("Obstacle", {x, 0, 0});
        wall->SetMesh(corners, indices);
        return wall;
    }

    /// A capsule of radius 0.5 and height 2, with its feet at the position.
    static Ref<RigidBody> Walker(const Vec3& position, const std::string& layer = "Enemy") {
        const auto capsule = Place<CapsuleCollider>(layer, position);
        capsule->SetCenter(Math::kUp);
        return capsule->Owner().AddComponent<RigidBody>();
    }
};

}  // namespace Engine
