#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Components {
class ProgressBar;
}

namespace BW {

/// The first scene's entry: runs start-up behind a progress bar, then goes home, or to a new player's first battle.
class SceneSplash final : public Component {
public:
    static void Describe(Fields<SceneSplash>& fields);

private:
    void OnStart() override { StartRoutine(IEStart()); }
    Routine IEStart();

    Ref<ProgressBar> m_ProgressBar;
};

}  // namespace BW
