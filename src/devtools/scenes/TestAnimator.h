#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Animator;
}

namespace BW::DevTools {

/// Moves one member of a test crowd from state to state at random, through the animator's integer "State".
class TestAnimator final : public Component {
public:
    static void Describe(Fields<TestAnimator>& fields);

private:
    void OnEnable() override;
    Routine IEAnimate();

    Ref<Animator> animator;
    /// Compared with, but never written, so a drawn state always replays.
    int prevState = 0;
};

}  // namespace BW::DevTools
