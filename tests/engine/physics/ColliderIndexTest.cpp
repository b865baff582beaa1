/*
 * Compares the index's box search with a plain check of each solid, over crowds of growing size.
 * Each case places its balls, moves some and places those again, then runs fifty searches by box
 * and layer mask. A search must find what overlaps its box, may find what lies slightly beyond,
 * and must not name a solid twice.
 */
#include <random>
#include <set>

#include "engine/physics/PhysicsTest.h"
#include "engine/physics/world/ColliderIndex.h"

namespace Engine {
namespace {

/// Whether the boxes around two solids overlap, grown by `leeway`.
bool BoundsOverlap(const Solid& a, const Vec3& low, const Vec3& high, float leeway) {
    const Vec3 reach = a.Reach() + leeway;
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(a.center - reach, high)) && glm::all(glm::lessThanEqual(low, a.center + reach));
}

class ColliderIndexTest : public PhysicsTest {
protected:
    // Shared by all proxies, which differ only in the layer and solid the test gives them.
    Ref<SphereCollider> m_Collider = Place<SphereCollider>("Default", {});
};

TEST_F(ColliderIndexTest, FindsTheSolidsOfTheLayersAskedForAsAPlainSearchDoes) {
    // Crowds of balls on three layers, some of them moved since they were placed, searched for by random boxes.
    struct Case {
        int solids;
        float spread;
        float searchSize;
    };
    const Case cases[] = {{1, 1, 0.5f}, {8, 4, 1}, {60, 10, 2}, {400, 20, 3}, {400, 20, 40}};
    const int layers[] = {1, 2, 7};
    // A leaf that moves is given room, so a search may find what lies that far beyond its box.
    constexpr float kLeeway = 0.25f;

    for (const auto& [solids, spread, searchSize] : cases) {
        // Seeding by the number of solids makes runs repeatable and gives both cases of 400 the
        // same crowd.
        std::mt19937 random(solids);
        std::uniform_real_distribution<float> anywhere(-spread, spread);
        const auto somewhere = [&] { return Vec3(anywhere(random), anywhere(random) / 4, anywhere(random)); };

        ColliderIndex index;
        std::vector<ColliderProxy> proxies;
        // The index hands back pointers to these proxies, so the vector must not move them as it
        // grows.
        proxies.reserve(solids);
        for (int i = 0; i < solids; ++i) {
            ColliderProxy& proxy = proxies.emplace_back(*m_Collider);
            proxy.layer = layers[i % 3];
            proxy.solid = Solid::Sphere(somewhere(), 0.2f + float(i % 5) * 0.1f);
            index.Place(proxy);
        }
        // Steps of three pick only solids on layer 1. The shift is 0 to 3 times the vector, so
        // some are placed again without having moved.
        for (int i = 0; i < solids; i += 3) {
            proxies[i].solid.center += Vec3(0.05f, 0, -0.1f) * float(i % 4);
            index.Place(proxies[i]);
        }

        for (int search = 0; search < 50; ++search) {
            const Vec3 low = somewhere() - searchSize / 2;
            const Vec3 high = low + searchSize;
            // The second term drifts against the first, so masks hold one layer or two: search 0
            // asks for layer 1 alone, search 3 for layers 1 and 2.
            const LayerMask mask = LayerMask::Of(layers[search % 3]) | LayerMask::Of(layers[(search + search / 3) % 3]);
            std::vector<ColliderProxy*> found;
            index.FindSolids(low, high, mask, found);

            const std::set<ColliderProxy*> unique(found.begin(), found.end());
            EXPECT_EQ(unique.size(), found.size()) << "found twice";
            for (ColliderProxy& proxy : proxies) {
                const bool asked = mask.Contains(proxy.layer);
                if (asked && BoundsOverlap(proxy.solid, low, high, 0)) {
                    EXPECT_TRUE(unique.contains(&proxy)) << solids << " solids, search " << search;
                }
                // Between this check and the one above lies a band of kLeeway where either answer
                // passes.
                if (!asked || !BoundsOverlap(proxy.solid, low, high, kLeeway)) {
                    EXPECT_FALSE(unique.contains(&proxy)) << solids << " solids, search " << search;
                }
            }
        }
        // The vector is destroyed before the index, so the proxies are taken out while they still
        // exist.
        for (ColliderProxy& proxy : proxies) index.Remove(proxy);
    }
}

}  // namespace
}  // namespace Engine
