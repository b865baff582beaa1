#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {
class PlayerController;
}

namespace BW::Test {

/// The weapon test scene: once the game has started up, opens the test panel and sets up the hero placed in the
/// scene as the chosen character.
class SceneTestWeapon final : public Component {
public:
    static void Describe(Fields<SceneTestWeapon>& fields);

    /// The registered one, else the one in the loaded scenes.
    static Ref<SceneTestWeapon> Instance();

    Ref<PlayerController> Player() const { return mPlayer; }

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(IEStart()); }
    Routine IEStart();

    Ref<PlayerController> mPlayer;
};

}  // namespace BW::Test
