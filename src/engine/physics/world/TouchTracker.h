#pragma once

#include "engine/physics/world/ColliderProxy.h"

namespace Engine {

/// Remembers which pairs of colliders touch, to tell when a touch begins. Pairs are known by their serials, so they
/// outlast moving and resizing, but not being switched off.
class TouchTracker {
public:
    /// The lower serial first.
    using Serials = std::pair<std::uint64_t, std::uint64_t>;

    struct Touch {
        Serials serials;

        /// Valid until the end of the frame.
        const ColliderProxy* first;
        const ColliderProxy* second;

        Vec3 point;

        /// Points towards the first.
        Vec3 normal;
    };

    /// Notes that two colliders touch now. `normal` points towards `a`. A pair may be noted twice.
    void Note(const ColliderProxy& a, const ColliderProxy& b, const Vec3& point = {}, const Vec3& normal = {});

    /// Ends a round of notes, and gives the pairs that were not in the round before, by serial.
    std::vector<Touch> TakeNew();

private:
    std::vector<Touch> m_Noted;
    /// Only the pairs of the round before: a crowd's touches outgrow the caches, and the whole touches of the round
    /// before would be read again only for their serials.
    std::vector<Serials> m_Before;
};

}  // namespace Engine
