#include "engine/physics/world/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>

#include "engine/physics/geometry/BulletShapes.h"

namespace Engine {

namespace {

/// A leaf that has moved once is given this much room, so that a walker seldom changes the tree. The room is small, as
/// a search meets every leaf whose room it reaches, and in a thick crowd a wider one brings in the neighbours.
constexpr float kLeeway = 0.05f;

/// Appends the leaves of a tree whose boxes overlap `bounds`, in the order of Bullet's own walk. Bullet's calls back
/// for each leaf and checks its stack at every step; this walk is most of what testing the triggers costs.
void CollectOverlaps(const btDbvtNode* root, const btDbvtVolume& bounds, std::vector<const btDbvtNode*>& stack,
                     std::vector<ColliderProxy*>& found) {
    if (!Intersect(root->volume, bounds)) return;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (node->isleaf()) {
            found.push_back(static_cast<ColliderProxy*>(node->data));
            continue;
        }
        // A child is tested before it is pushed, which leaves the order of the leaves as it was.
        for (const btDbvtNode* child : node->childs) {
            if (Intersect(child->volume, bounds)) stack.push_back(child);
        }
    }
}

/// The layers of a mask, lowest first.
template <class Visit>
void ForEachLayer(LayerMask mask, Visit visit) {
    for (std::uint32_t layers = mask.bits; layers != 0; layers &= layers - 1) visit(std::countr_zero(layers));
}

}  // namespace

struct ColliderIndex::Tree : btDbvt {
    std::vector<const btDbvtNode*> stack;
};

ColliderIndex::ColliderIndex() : m_Solids(std::make_unique<Tree[]>(Layers::kCount)) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Place(ColliderProxy& proxy) {
    if (proxy.solid.IsPoint() || !LayerMask::All().Contains(proxy.layer)) return Remove(proxy);
    const Vec3 reach = proxy.solid.Reach();

    if (proxy.isTrigger) {
        std::vector<Trigger>& triggers = m_Triggers[proxy.layer];
        if (proxy.triggerSlot < 0) {
            proxy.triggerSlot = static_cast<int>(triggers.size());
            triggers.emplace_back();
        }
        triggers[proxy.triggerSlot] = {proxy.solid.center - reach, proxy.solid.center + reach, proxy.meets, &proxy};
        return;
    }
    btDbvtVolume bounds = btDbvtVolume::FromCE(ToBullet(proxy.solid.center), ToBullet(reach));
    Tree& tree = m_Solids[proxy.layer];
    if (proxy.leaf) {
        tree.update(proxy.leaf, bounds, kLeeway);
    } else {
        proxy.leaf = tree.insert(bounds, &proxy);
    }
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf) m_Solids[proxy.layer].remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.triggerSlot < 0) return;

    std::vector<Trigger>& triggers = m_Triggers[proxy.layer];
    triggers[proxy.triggerSlot] = triggers.back();
    triggers.back().proxy->triggerSlot = proxy.triggerSlot;
    triggers.pop_back();
    proxy.triggerSlot = -1;
}

void ColliderIndex::FindSolids(const Vec3& low, const Vec3& high, LayerMask mask, std::vector<ColliderProxy*>& found) {
    const btDbvtVolume bounds = btDbvtVolume::FromMM(ToBullet(low), ToBullet(high));
    ForEachLayer(mask, [&](int layer) {
        Tree& tree = m_Solids[layer];
        if (tree.m_root) CollectOverlaps(tree.m_root, bounds, tree.stack, found);
    });
}

void ColliderIndex::FindTriggers(const Vec3& low, const Vec3& high, LayerMask mask,
                                 std::vector<ColliderProxy*>& found) const {
    ForEachLayer(mask, [&](int layer) {
        for (const Trigger& trigger : m_Triggers[layer]) {
            if (glm::all(glm::lessThanEqual(trigger.low, high)) && glm::all(glm::lessThanEqual(low, trigger.high))) {
                found.push_back(trigger.proxy);
            }
        }
    });
}

void ColliderIndex::FindTriggerOverlaps(const std::function<void(const ColliderProxy&, const ColliderProxy&)>& report) {
    std::vector<ColliderProxy*> near;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        // Two triggers are found from the side of the lower layer, or else of the lower serial.
        const LayerMask fromHereOn{~0u << layer};
        for (const auto& [low, high, meets, trigger] : m_Triggers[layer]) {
            near.clear();
            FindSolids(low, high, meets, near);
            FindTriggers(low, high, meets & fromHereOn, near);
            for (const ColliderProxy* other : near) {
                if (other->isTrigger && other->layer == layer && other->serial <= trigger->serial) continue;
                if (trigger->surface ? trigger->Overlaps(other->solid) : other->Overlaps(trigger->solid)) {
                    report(*trigger, *other);
                }
            }
        }
    }
}

}  // namespace Engine
