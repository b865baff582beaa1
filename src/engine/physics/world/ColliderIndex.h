#pragma once

#include <array>

#include "engine/physics/world/ColliderProxy.h"

namespace Engine {

/// Finds colliders by their bounds. Solids sit in a tree for each layer, so that a search walks only the layers that it
/// asks for: a crowd of bodies costs nothing to what does not meet them. Triggers are many, fast and seldom searched
/// for, so they sit in a plain list for each layer, where moving costs nothing.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    /// Adds a proxy, or follows its shape. Remove it before its layer or its trigger flag changes.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    // These append to `found`, in no particular order.
    void FindSolids(const Vec3& low, const Vec3& high, LayerMask mask, std::vector<ColliderProxy*>& found);
    void FindTriggers(const Vec3& low, const Vec3& high, LayerMask mask, std::vector<ColliderProxy*>& found) const;

    /// Calls back once for each trigger and each collider that it meets and overlaps.
    void FindTriggerOverlaps(const std::function<void(const ColliderProxy&, const ColliderProxy&)>& report);

private:
    struct Tree;

    struct Trigger {
        Vec3 low;
        Vec3 high;
        /// The proxy's, kept here, so that a trigger that is near nothing is passed over without reading its proxy.
        LayerMask meets;
        ColliderProxy* proxy;
    };

    /// One for each layer.
    std::unique_ptr<Tree[]> m_Solids;
    std::array<std::vector<Trigger>, Layers::kCount> m_Triggers;
};

}  // namespace Engine
