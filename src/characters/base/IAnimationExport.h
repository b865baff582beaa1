#pragma once

#include "engine/animation/Clip.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A driver that can list what its model offers.
class IAnimationExport {
public:
    virtual List<Asset<Clip>> GetAnimations() const = 0;
    /// The anchors from which its attacks start.
    virtual List<Ref<SceneObject>> GetAttackPositions() const = 0;

protected:
    ~IAnimationExport() = default;
};

}  // namespace BW::GamePlay
