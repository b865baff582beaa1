#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Passes on what its collider touches, while it is enabled.
class CollisionSender : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Action<Collider&> onTriggerEnter;
    Action<const Collision&> onCollisionEnter;
};

}  // namespace BW::GamePlay
