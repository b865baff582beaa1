#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class ProjectileBase;

/// One flame of a stream. It passes its contacts on to the thrower.
class FlameCollider : public Component {
public:
    void Init(Ref<ProjectileBase> parent) { mProjectileController = parent; }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<ProjectileBase> mProjectileController;
};

}  // namespace BW::GamePlay
