#pragma once

#include "combat/projectiles/ProjectileShot.h"

namespace BW::GamePlay {

/// A shot that flies straight, until it hits or leaves the view or its range.
class ProjectileBasic : public ProjectileShot {
public:
    void Fire(Ref<SceneObject> root) override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    bool m_OutOfBounds = false;
};

}  // namespace BW::GamePlay
