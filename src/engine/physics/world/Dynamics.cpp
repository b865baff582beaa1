/*
 * Keeps a Bullet world in step with the solid colliders, and carries the result of each step back
 * to the rigid bodies. Place and Remove change the parts between steps; a body whose set of parts
 * changes loses its Bullet copy. Step makes missing copies again, launches every body from its
 * owner's position, move and velocity, simulates once, notes contacts, and hands velocity and
 * position back. `m_Parts` owns the parts, while proxies and bodies hold plain pointers to them,
 * so Remove has to clear those too.
 */
#include "engine/physics/world/Dynamics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/BulletShapes.h"
#include "engine/physics/world/BulletWorld.h"

namespace Engine {

/// One solid collider: scenery with an object of its own, or a child of a body's shape.
struct SolidPart {
    using Body = Dynamics::Body;

    RigidBody* Owner() const;

    // The user pointer is how ProxyOf gets from a contact back to the collider, so the proxy must
    // stay where it is while the shape is in the world.
    void SetShape(std::shared_ptr<btCollisionShape> made) {
        shape = std::move(made);
        shape->setUserPointer(const_cast<ColliderProxy*>(&proxy));
    }

    // The offset is along the world's axes, as the body itself has no rotation: a center at (2, 1,
    // 0) with the origin at (2, 0, 0) gives a child at (0, 1, 0).
    btTransform PoseFrom(const Vec3& origin) const { return PoseOf({solid.center - origin, solid.rotation}); }

    ColliderProxy& proxy;
    Solid solid;
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> scenery;
    Body* body = nullptr;
};

/// Bullet's copy of a body is never turned: its parts carry the rotation.
struct Dynamics::Body {
    RigidBody& owner;
    // In the order of the children, since Launch and ProxyAt go from one to the other by index.
    std::vector<Part*> parts;

    // Dropped when the parts change, and made again by the next step. The children of `shape` are `parts`.
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    LayerMask meets;
};

RigidBody* SolidPart::Owner() const {
    return body ? &body->owner : nullptr;
}

namespace {

/// A body that grows from nothing must already stand on the floor, so a tiny part becomes a ball with the same foot.
Solid AtLeastAPebble(const Solid& solid) {
    constexpr float kPebble = 0.05f;
    const Vec3 reach = solid.Reach();
    if (std::max({reach.x, reach.y, reach.z}) >= kPebble) return solid;
    // A ball of radius 0.01 centered at height 1 has its foot at 0.99. The center rises by 0.04 to
    // 1.04, and with radius 0.05 the foot is still at 0.99.
    return Solid::Sphere(solid.center + Math::kUp * (kPebble - reach.y), kPebble);
}

// Leaves out center and rotation, which can follow without a new shape.
bool HaveSameSize(const Solid& a, const Solid& b) {
    return a.radius == b.radius && a.core == b.core;
}

/// Bullet multiplies the values of two surfaces, so each gives its root.
void ApplyMaterial(const Collider& collider, btCollisionObject& object) {
    const PhysicsMaterial material = collider.Material();
    object.setFriction(std::sqrt(material.friction));
    object.setRestitution(std::sqrt(material.bounciness));
}

const ColliderProxy& ProxyOf(const btCollisionShape& shape) {
    return *static_cast<const ColliderProxy*>(shape.getUserPointer());
}

const ColliderProxy& ProxyAt(const btCollisionObject& object, int child) {
    const btCollisionShape& shape = *object.getCollisionShape();
    // A single shape ignores `child`, which counts only among the children of a compound.
    return ProxyOf(shape.isCompound() ? *static_cast<const btCompoundShape&>(shape).getChildShape(child) : shape);
}

/// The parts of one body may lie on different layers, which Bullet's filter for whole objects cannot tell apart.
bool PartsMeet(const btCollisionShape& a, const btCollisionShape& b) {
    return ProxyOf(a).Meets(ProxyOf(b));
}

}  // namespace

Dynamics::Dynamics() : m_World(std::make_unique<BulletWorld>(PartsMeet)) {}

Dynamics::~Dynamics() {
    while (!m_Parts.empty()) Remove(m_Parts.begin()->second->proxy);
}

void Dynamics::Place(ColliderProxy& proxy, RigidBody* owner) {
    const Solid solid = owner ? AtLeastAPebble(proxy.solid) : proxy.solid;
    Part* part = proxy.part;

    // A mesh is always made anew, as its solid is only a box and may stay equal while the surface
    // changes.
    if (!part || proxy.surface || !HaveSameSize(part->solid, solid) || part->Owner() != owner) {
        Remove(proxy);
        if (solid.IsPoint()) return;
        part = proxy.part = (m_Parts[proxy.serial] = std::make_unique<Part>(proxy, solid)).get();
        owner ? Attach(*part, *owner) : AddScenery(*part);
    } else if (part->scenery) {
        // The broad phase keeps a box of its own, which does not follow the transform until it is
        // refreshed.
        part->scenery->setWorldTransform(PoseOf(solid));
        m_World->updateSingleAabb(part->scenery.get());
    }
    // For a part of a body this is all that a move takes: Launch reads the pose from here.
    part->solid = solid;
    if (part->scenery) ApplyMaterial(proxy.collider, *part->scenery);
}

void Dynamics::AddScenery(Part& part) {
    const ColliderProxy& proxy = part.proxy;
    // The pointer to a mesh's shape shares ownership of the whole surface, so the surface lives as
    // long as the part.
    part.SetShape(proxy.surface ? std::shared_ptr<btCollisionShape>(proxy.surface, &proxy.surface->Shape())
                                : MakeBulletShape(part.solid, 0));
    auto scenery = std::make_unique<btCollisionObject>();
    scenery->setCollisionShape(part.shape.get());
    scenery->setWorldTransform(proxy.surface ? btTransform::getIdentity() : PoseOf(part.solid));
    if (proxy.collider.AttachedBody()) scenery->setUserIndex(BulletWorld::kCarried);
    m_World->AddScenery(*scenery, LayerMask::Of(proxy.layer), proxy.meets);
    part.scenery = std::move(scenery);
}

void Dynamics::Attach(Part& part, RigidBody& owner) {
    std::unique_ptr<Body>& body = m_Bodies[owner.InstanceId()];
    if (!body) body = std::make_unique<Body>(owner);
    // The old compound lacks the new part; several parts attached between two steps cost one
    // assembly.
    Disassemble(*body);
    part.SetShape(MakeBulletShape(part.solid, BulletWorld::kSkin));
    part.body = body.get();
    body->parts.push_back(&part);
    // True exactly while `m_Bodies` has an entry for the owner, which Remove relies on to end its
    // loop and to look the body up.
    owner.m_IsSolid = true;
    owner.Wake();
}

void Dynamics::Remove(ColliderProxy& proxy) {
    if (!proxy.part) return;
    proxy.part = nullptr;
    // The extracted node keeps the part alive to the end of this method. The serial must still be
    // the one the part was placed under.
    const auto removed = m_Parts.extract(proxy.serial);
    Part& part = *removed.mapped();
    if (part.scenery) m_World->removeCollisionObject(part.scenery.get());
    if (!part.body) return;

    // Comes before the part is freed, as the compound points to the part's shape without owning
    // it.
    Disassemble(*part.body);
    std::erase(part.body->parts, &part);
    if (!part.body->parts.empty()) return;
    part.body->owner.m_IsSolid = false;
    m_Bodies.erase(part.body->owner.InstanceId());
}

void Dynamics::Remove(RigidBody& owner) {
    while (owner.m_IsSolid) Remove(m_Bodies.at(owner.InstanceId())->parts.back()->proxy);
}

void Dynamics::Assemble(Body& body) {
    const Vec3 origin = body.owner.Owner().Position();
    // The union lets through whatever any one part may meet; PartsMeet then decides for each pair
    // of parts.
    LayerMask layers;
    body.meets = {};
    body.shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Part* part : body.parts) {
        body.shape->addChildShape(part->PoseFrom(origin), part->shape.get());
        layers = layers | LayerMask::Of(part->proxy.layer);
        body.meets = body.meets | part->proxy.meets;
    }
    // Without inertia it cannot turn.
    auto rigid = std::make_unique<btRigidBody>(body.owner.Mass(), nullptr, body.shape.get());
    // Set before the body joins the world, so that its first box in the broad phase is in the
    // right place.
    rigid->getWorldTransform().setOrigin(ToBullet(origin));
    m_World->AddBody(*rigid, layers, body.meets);
    body.rigid = std::move(rigid);
}

void Dynamics::Disassemble(Body& body) {
    // Leaving the world also drops the contact pairs that refer to the body, so it precedes the
    // freeing. A body not yet assembled has nothing to remove.
    if (body.rigid) m_World->removeRigidBody(body.rigid.get());
    body.rigid.reset();
    body.shape.reset();
}

void Dynamics::Launch(Body& body) {
    const RigidBody& owner = body.owner;
    const Vec3 origin = owner.Owner().Position();
    // One solid stands for the whole body in SafeShare. There is always a first part, as Remove
    // erases a body with its last one.
    const Solid* thickest = &body.parts.front()->solid;
    for (int i = 0; const Part* part : body.parts) {
        body.shape->updateChildTransform(i++, part->PoseFrom(origin), /*shouldRecalculateLocalAabb=*/false);
        if (part->solid.InnerRadius() > thickest->InnerRadius()) thickest = &part->solid;
    }
    // Once for all the children, instead of after each.
    body.shape->recalculateLocalAabb();
    ApplyMaterial(body.parts.front()->proxy.collider, *body.rigid);
    body.rigid->setUserIndex(owner.IsSteadfast() ? BulletWorld::kSteadfast : BulletWorld::kPlain);

    // A move is made before contacts are looked for, so this very step pushes the body back out of a wall.
    const float share = m_World->SafeShare(*thickest, owner.m_Move + owner.m_Velocity * Time::kPhysicsStep, body.meets);
    body.rigid->getWorldTransform().setOrigin(ToBullet(origin + owner.m_Move * share));
    // With a share of 0.5, a move of 0.4 starts the body 0.2 further on and a speed of 6 becomes
    // 3, so both together cover half the way.
    body.rigid->setLinearVelocity(ToBullet(owner.m_Velocity * share));
}

void Dynamics::Step(TouchTracker& contacts) {
    if (m_Bodies.empty()) return;
    for (const auto& [id, body] : m_Bodies) {
        if (!body->rigid) Assemble(*body);
        Launch(*body);
    }
    // With no substeps allowed, Bullet simulates exactly one step of the given length and keeps no
    // remainder for later.
    m_World->stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
    NoteContacts(contacts);

    // Arrive must not add or drop parts in a way that erases the body at hand, since this loop is
    // walking the map.
    for (const auto& [id, body] : m_Bodies) {
        body->owner.m_Velocity = FromBullet(body->rigid->getLinearVelocity());
        body->owner.Arrive(FromBullet(body->rigid->getWorldTransform().getOrigin()));
    }
}

void Dynamics::NoteContacts(TouchTracker& contacts) {
    for (const btPersistentManifold* manifold : m_World->Manifolds()) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            // Bullet also keeps points that are merely near. A distance of exactly 0 counts as
            // touching.
            if (point.getDistance() > 0) continue;
            // Position and normal are both taken on the second object, and the normal points
            // towards the first.
            contacts.Note(ProxyAt(*manifold->getBody0(), point.m_index0),
                          ProxyAt(*manifold->getBody1(), point.m_index1), FromBullet(point.getPositionWorldOnB()),
                          FromBullet(point.m_normalWorldOnB));
            // One note for each manifold: of distances 0.002, -0.001 and -0.004, the second is
            // noted and the third is not looked at.
            break;
        }
    }
}

}  // namespace Engine
