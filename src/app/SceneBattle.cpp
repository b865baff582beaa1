/*
 * Starts a battle scene in one coroutine: it waits for start-up, initialises the battle if the
 * scene has one, then applies the player's sound settings and the fog colour. The save is read
 * only after the wait.
 */
#include "app/SceneBattle.h"

#include "app/Initializer.h"
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/platform/Device.h"
#include "engine/render/Material.h"
#include "engine/scene/Singleton.h"
#include "framework/audio/AudioManager.h"
#include "framework/util/ColorHelper.h"

namespace BW {

REGISTER_COMPONENT(SceneBattle);

Ref<SceneBattle> SceneBattle::Instance() {
    return Singleton<SceneBattle>::Get();
}

void SceneBattle::OnCreate() {
    Singleton<SceneBattle>::Claim(*this);
}

Routine SceneBattle::IEStart() {
    // Comes before the wait because the service time-outs inside IEInit count game time, which a
    // scale left at 0 would hold still.
    Time::SetScale(1);
    co_await Initializer::Instance()->IEInit();
    if (Battle::Instance()) Battle::Instance()->Init();

    const Ref<GameData> save = GameData::Instance();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->EnableSFX(save->ConfigGroup().EnabledSFX());
        audio->EnableMusic(save->ConfigGroup().EnabledMusic());
        audio->SetMasterVolume(1);
        audio->SetMusicVolume(0);
    }
    const char* fog = save->MapsGroup().hardMode ? "#310000" : "#110035";
    AssetsCollection::Instance().matFog->SetColor("_Color", ColorHelper::HexToColor(fog));
    Device::InitVibration();
}

}  // namespace BW
