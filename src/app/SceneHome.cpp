/*
 * Opens the home scene in a coroutine that waits for start-up before it touches the panel, the
 * tutorials or the save. The sky turns in OnUpdate, independently of that wait.
 */
#include "app/SceneHome.h"

#include "app/Initializer.h"
#include "battle/flow/BattleTutorials.h"
#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "engine/platform/Device.h"
#include "framework/audio/AudioManager.h"
#include "screens/home/root/PanelHome.h"

namespace BW {

REGISTER_COMPONENT(SceneHome);

namespace {

const std::string kRotationProperty = "_Rotation";
constexpr float kMusicVolume = 0.3f;
constexpr float kFadeInSeconds = 8;

}  // namespace

void SceneHome::Describe(Fields<SceneHome>& fields) {
    fields.Add("m_SkyMat", &SceneHome::m_SkyMat);
    fields.Add("m_Speed", &SceneHome::m_Speed);
}

void SceneHome::OnUpdate() {
    if (!m_SkyMat) return;
    // Scaling by the frame's delta keeps the speed independent of the frame rate: at 2 degrees a
    // second, half a second adds 1 degree.
    m_Rotation += m_Speed * Time::Delta();
    m_SkyMat->SetFloat(kRotationProperty, m_Rotation);
}

Routine SceneHome::IEStart() {
    Time::SetScale(1);
    co_await Initializer::Instance()->IEInit();
    if (const Ref<UI::PanelHome> home = UI::PanelHome::Instance()) home->Init();
    GamePlay::BattleTutorials::Current().Init();

    const Ref<GameData> save = GameData::Instance();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        // The saved switches are applied before the music is requested, so the request already
        // meets the player's choice.
        audio->EnableSFX(save->ConfigGroup().EnabledSFX());
        audio->EnableMusic(save->ConfigGroup().EnabledMusic());
        audio->PlayMusicById(MusicIDs::HOME_FREEDOM, true, 0, kMusicVolume);
        // Home rises out of silence rather than cutting in.
        audio->SetMasterVolume(0);
        audio->SetMasterVolume(1, kFadeInSeconds);
    }
    Device::InitVibration();
}

}  // namespace BW
