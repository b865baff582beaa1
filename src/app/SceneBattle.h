#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// The entry of all three battle scenes: waits for start-up, then sets the battle going.
class SceneBattle final : public Component {
public:
    static void Describe(Fields<SceneBattle>& fields);

    /// None outside a battle scene.
    static Ref<SceneBattle> Instance();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(IEStart()); }
    Routine IEStart();

    /// The colour of the fog round the arena, on the normal maps and on the hard ones.
    Color m_Fog;
    Color m_FogHard;
};

}  // namespace BW
