#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/world/ColliderProxy.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

/// A shape that blocks bodies or, as a trigger, only reports what enters it. It follows its object's pose, scale and
/// layer. Switching it off forgets what it touches, so that everything enters afresh when it is next on.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { Change(m_IsTrigger, isTrigger); }

    /// In the object's own space.
    const Vec3& Center() const { return m_Center; }
    void SetCenter(const Vec3& center) { Change(m_Center, center); }

    PhysicsMaterial Material() const { return m_Material ? *m_Material : PhysicsMaterial(); }
    void SetMaterial(Asset<PhysicsMaterial> material) { Change(m_Material, material); }

    /// The nearest body at or above its object, if any.
    Ref<RigidBody> AttachedBody() const;

    // These also answer while it is switched off.

    /// A point inside is its own closest point.
    Vec3 ClosestPoint(const Vec3& point) const;
    Bounds WorldBounds() const;

    void OnFieldsChanged() override;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) OnFieldsChanged();
    }

    /// Gives the proxy the shape that the collider now has in the world.
    virtual void Measure(ColliderProxy& proxy) const = 0;

private:
    friend class PhysicsWorld;

    void OnCreate() override { Owner().WatchPlacement(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override { OnFieldsChanged(); }

    const ColliderProxy& Measured() const;

    /// Asks for the memory that measuring it reads.
    void Prefetch() const;

    /// Starts a block of the caches, so that the proxy's serial, where what moving a collider reads begins, lies a
    /// block further on, and all of that, with the shape's own sizes, in two blocks. Only solids read this block.
    alignas(64) Asset<PhysicsMaterial> m_Material;
    /// Held here, not on a heap block of its own, so that what the physics reads of a collider lies together. What the
    /// world last saw of it, which answering a question may bring up to date.
    mutable ColliderProxy m_Proxy{*this};
    // Measuring reads these and the shape's own sizes, which follow them, with the end of the proxy.
    bool m_IsTrigger = false;
    Vec3 m_Center;
};

}  // namespace Engine
