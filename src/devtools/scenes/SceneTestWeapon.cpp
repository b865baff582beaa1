/*
 * Sets up the weapon test scene in a fixed order: it registers itself on creation, waits for
 * start-up, then prepares the panel, the hero and the camera.
 */
#include "devtools/scenes/SceneTestWeapon.h"

#include "battle/camera/CameraFollowing.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/config/StartUp.h"
#include "data/definitions/DataCollection.h"
#include "data/progress/CharactersGroup.h"
#include "devtools/scenes/TestWeaponMainPanel.h"
#include "engine/scene/Singleton.h"

namespace BW::Test {

REGISTER_COMPONENT(SceneTestWeapon);

void SceneTestWeapon::Describe(Fields<SceneTestWeapon>& fields) {
    fields.Add("mPlayer", &SceneTestWeapon::mPlayer);
}

Ref<SceneTestWeapon> SceneTestWeapon::Instance() {
    return Singleton<SceneTestWeapon>::GetOrFind();
}

void SceneTestWeapon::OnCreate() {
    Singleton<SceneTestWeapon>::Claim(*this);
}

Routine SceneTestWeapon::IEStart() {
    // Everything below waits for this, since it reads the game data and the definitions.
    co_await StartUp::Run();
    if (const Ref<TestWeaponMainPanel> panel = TestWeaponMainPanel::Instance()) panel->Init();

    const int character = GameData::Instance()->CharactersGroup().GetCurCharacter()->Id();
    // The hero is switched on before Init, and the camera is aimed last. Panel and camera may be
    // absent, but mPlayer must be assigned.
    mPlayer->Owner().SetActive(true);
    mPlayer->Init(DataCollection::Instance().GetCharacter(character), 0, false, {});
    if (const Ref<CameraFollowing> camera = Scenes::Find<CameraFollowing>()) camera->SetTarget(mPlayer->Owner());
}

}  // namespace BW::Test
