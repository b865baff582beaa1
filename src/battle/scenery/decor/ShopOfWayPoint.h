#pragma once

#include "battle/scenery/decor/ShopPoint.h"

namespace BW::GamePlay {

/// A marked place along a way.
class ShopOfWayPoint : public ShopPoint {
public:
    static void Describe(Fields<ShopOfWayPoint>& fields) { fields.Base<ShopPoint>(); }

    /// Its trigger never moves: it has no body.
    void BuilCollider() { BuildColliders(); }
};

}  // namespace BW::GamePlay
