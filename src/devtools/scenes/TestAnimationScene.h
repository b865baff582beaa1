#pragma once

#include "framework/meters/FPSCounter.h"

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine

namespace BW::DevTools {

/// Compares two ways of animating a crowd: a toggle shows one group or the other, and a label its frame rate.
class TestAnimationScene final : public Component {
public:
    static void Describe(Fields<TestAnimationScene>& fields);

    /// The name of the group that is shown.
    std::string GroupName() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTogAnimationGroup_Changed(bool isOn);

    Ref<SceneObject> meshAnimatorGroup;
    Ref<SceneObject> animatorGroup;
    Ref<Toggle> togAnimationGroup;
    Ref<Label> txtFPS;
    Ref<Label> txtTarget;
    std::optional<FPSCounter> mFPSCounter;
};

}  // namespace BW::DevTools
