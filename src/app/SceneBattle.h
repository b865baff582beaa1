#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// The entry of all three battle scenes: waits for start-up, then sets the battle going.
class SceneBattle final : public Component {
public:
    /// None outside a battle scene.
    static Ref<SceneBattle> Instance();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(IEStart()); }
    Routine IEStart();
};

}  // namespace BW
