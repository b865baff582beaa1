#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// An arrow on the ground that turns towards a target, and is hidden without one.
class TargetPointer : public Component {
public:
    void SetTarget(Ref<SceneObject> target);
    Ref<SceneObject> Target() const { return mTarget; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<SceneObject> mTarget;
};

}  // namespace BW::GamePlay
