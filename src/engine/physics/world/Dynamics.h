#pragma once

#include <map>

#include "engine/physics/world/TouchTracker.h"

namespace Engine {

class BulletWorld;
class RigidBody;
struct SolidPart;

/// Mirrors the solid colliders in a Bullet world, which keeps bodies out of the scenery and out of one another.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Adds a solid collider or follows its shape: as a part of a dynamic body or, with none, as scenery.
    void Place(ColliderProxy& proxy, RigidBody* owner);
    void Remove(ColliderProxy& proxy);
    void Remove(RigidBody& owner);

    /// Moves the bodies by one step, and notes what touches.
    void Step(TouchTracker& contacts);

private:
    friend SolidPart;
    using Part = SolidPart;
    struct Body;

    void AddScenery(Part& part);
    void Attach(Part& part, RigidBody& owner);
    void Assemble(Body& body);
    void Disassemble(Body& body);
    void Launch(Body& body);
    void NoteContacts(TouchTracker& contacts);

    std::unique_ptr<BulletWorld> m_World;

    /// By the collider's serial.
    std::unordered_map<std::uint64_t, std::unique_ptr<Part>> m_Parts;

    /// By instance id.
    std::map<int, std::unique_ptr<Body>> m_Bodies;
};

}  // namespace Engine
