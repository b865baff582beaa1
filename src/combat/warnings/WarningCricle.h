#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Animator;
}

namespace BW::GamePlay {

/// The circle on the ground that fills up until a jump or a blast lands. Its clip lasts one second.
class WarningCricle : public Component {
public:
    static void Describe(Fields<WarningCricle>& fields);

    /// Plays once over `duration` seconds, which must be positive. `size` is its scale.
    void Play(float duration, float size);
    /// Pauses and resumes.
    void Run(bool run);
    /// Receives the clip's events.
    void Callback(const std::string& event);

    /// Its object carries the size.
    Ref<Animator> warningAnimator;
    Action<> onFinished;
    /// Set by any event of the clip.
    bool finished = false;
    float speed = 0;
};

}  // namespace BW::GamePlay
