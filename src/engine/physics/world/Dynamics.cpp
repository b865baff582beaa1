#include "engine/physics/world/Dynamics.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/BulletShapes.h"
#include "engine/physics/world/BulletWorld.h"

namespace Engine {

/// One solid collider: scenery with an object of its own, or a child of a body's shape.
struct Dynamics::Part {
    const ColliderProxy& proxy;
    Body* body = nullptr;

    /// What `shape` was made for.
    Solid solid;
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> scenery;
};

struct Dynamics::Body {
    RigidBody& owner;
    std::vector<Part*> parts;

    // Dropped when the parts change, and made again by the next step. The children of `shape` are `parts`.
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    LayerMask meets;
    Vec3 landing;
};

namespace {

/// A body that grows from nothing must already stand on the floor, so a tiny part becomes a ball with the same foot.
Solid AtLeastAPebble(const Solid& solid) {
    constexpr float kPebble = 0.05f;
    const Vec3 reach = solid.Reach();
    if (std::max({reach.x, reach.y, reach.z}) >= kPebble) return solid;
    return Solid::Sphere(solid.center + Math::kUp * (kPebble - reach.y), kPebble);
}

/// Cuts a long way short where it would carry the centre of a solid through scenery.
Vec3 StopAtScenery(const Solid& solid, const Vec3& way, LayerMask meets, const std::function<bool(Collider&)>& isScenery);

const ColliderProxy& ProxyAt(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) shape = static_cast<const btCompoundShape*>(shape)->getChildShape(child);
    return *static_cast<const ColliderProxy*>(shape->getUserPointer());
}

}  // namespace

}  // namespace Engine
