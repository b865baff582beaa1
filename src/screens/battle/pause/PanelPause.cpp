#include "screens/battle/pause/PanelPause.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/campaign/MapData.h"
#include "data/campaign/MapsGroup.h"
#include "data/definitions/DataCollection.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/settings/AssetsCollection.h"
#include "data/settings/GameSettings.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Input.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicIDs.h"
#include "framework/scene/ItemLists.h"
#include "framework/scene/SceneLoader.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/pause/BattleUpgradeView.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelPause);

namespace {

constexpr float kMusicFadeSeconds = 1.5f;
constexpr float kMusicVolume = 0.5f;

GamePlay::BattleStatistics* Stats() {
    const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance();
    return battle && battle->BattleStats() ? battle->BattleStats().get() : nullptr;
}

}  // namespace

void PanelPause::Describe(Fields<PanelPause>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("mUpgradesGrid", &PanelPause::mUpgradesGrid);
    fields.Add("mLootsGrid", &PanelPause::mLootsGrid);
    fields.Add("m_NoLoot", &PanelPause::m_NoLoot);
    fields.Add("m_NoPowerUps", &PanelPause::m_NoPowerUps);
    fields.Add("mBtnResume", &PanelPause::mBtnResume);
    fields.Add("mBtnMainMenu", &PanelPause::mBtnMainMenu);
    fields.Add("mTxtBattleTime", &PanelPause::mTxtBattleTime);
    fields.Add("mTxtKillsCount", &PanelPause::mTxtKillsCount);
    fields.Add("mTxtLevel", &PanelPause::mTxtLevel);
    fields.Add("m_TxtArea", &PanelPause::m_TxtArea);
    fields.Add("m_TxtHighestArea", &PanelPause::m_TxtHighestArea);
    fields.Add("m_TogMusic", &PanelPause::m_TogMusic);
    fields.Add("m_TogSFX", &PanelPause::m_TogSFX);
    fields.Add("m_TogShadow", &PanelPause::m_TogShadow);
    fields.Add("m_TogLandscape", &PanelPause::m_TogLandscape);
    fields.Add("mSkillsView", &PanelPause::mSkillsView);
    fields.Add("mLootsView", &PanelPause::mLootsView);
    fields.Add("mSkillInfoBox", &PanelPause::mSkillInfoBox);
    fields.Add("mTxtSkillName", &PanelPause::mTxtSkillName);
    fields.Add("mTxtSkillDescription", &PanelPause::mTxtSkillDescription);
    fields.Add("mBtnDevPanel", &PanelPause::mBtnDevPanel);
    fields.Add("mBtnCheatSkillspanel", &PanelPause::mBtnCheatSkillspanel);
    fields.Add("mDebugPanelInBattle", &PanelPause::mDebugPanelInBattle);
    fields.Add("mCheatSkillsPanel", &PanelPause::mCheatSkillsPanel);
}

void PanelPause::OnStart() {
    mBtnResume->onClick.Add(this, &PanelPause::BtnResume_Pressed);
    mBtnMainMenu->onClick.Add(this, &PanelPause::BtnMainMenu_Pressed);
    m_TogMusic->onValueChanged.Add(this, &PanelPause::TogMusic_Changed);
    m_TogSFX->onValueChanged.Add(this, &PanelPause::TogSFX_Changed);
    RefreshGraphicToggles();
    m_TogShadow->onValueChanged.Add(this, &PanelPause::TogShadow_Changed);
    m_TogLandscape->onValueChanged.Add(this, &PanelPause::TogLandscape_Changed);
    mBtnDevPanel->onClick.Add(this, &PanelPause::BtnDevPanel_Pressed);
    mBtnCheatSkillspanel->onClick.Add(this, &PanelPause::BtnCheatSkills_Pressed);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        m_TogSFX->SetOn(audio->EnabledSFX());
        m_TogMusic->SetOn(audio->EnabledMusic());
    }
}

void PanelPause::OnEnable() {
    RefreshInfo();
    RefreshLoots();
    RefreshPowerUps();
    const bool developer = DebugConsole::IsInitialized();
    mBtnDevPanel->Owner().SetActive(developer);
    mBtnCheatSkillspanel->Owner().SetActive(developer);
    RefreshGraphicToggles();
    Lock(true);
}

void PanelPause::RefreshGraphicToggles() {
    m_TogShadow->SetOnWithoutNotify(GameSettings::Graphic().battleShadow.Value());
    m_TogLandscape->SetOnWithoutNotify(GameSettings::Graphic().landscape.Value());
}

// What the run has come to

void PanelPause::RefreshInfo() {
    const GamePlay::BattleStatistics* stats = Stats();
    const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance();
    const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player();
    if (!stats || !hero) return;

    mTxtBattleTime->SetText(
        LocalizationCommon::Get(LocalizationCommon::TIME_X, TimeHelper::FormatMMss(stats->elapsedTime, true)));
    mTxtKillsCount->SetText(LocalizationCommon::Get(LocalizationCommon::KILLS_X, stats->GetRealTotalEnemiesDied()));
    mTxtLevel->SetText(LocalizationCommon::Get(LocalizationCommon::LEVEL_IS_X, hero->record.level + 1));

    const int areaId = stats->CurAreaStats()->areaId;
    const GameData& save = *GameData::Instance();
    switch (battle->Mode()) {
        case BattleMode::Campaign: {
            m_TxtArea->SetText(
                LocalizationCommon::Get(LocalizationCommon::AREA_X_OF_Y, areaId, stats->areaStats.Count()));
            const MapsGroup& maps = save.MapsGroup();
            const Ref<MapData> map = maps.GetCurrentMap();
            m_TxtHighestArea->SetText(LocalizationCommon::Get(LocalizationCommon::HIGHEST_X,
                                                              map ? map->CountFinishedAreas(maps.hardMode) : 0));
            break;
        }
        case BattleMode::Endless:
            m_TxtArea->SetText(LocalizationCommon::Get(LocalizationCommon::AREA_X, areaId));
            m_TxtHighestArea->SetText(LocalizationCommon::Get(LocalizationCommon::HIGHEST_X,
                                                              save.EndlessModeGroup().GetHighestRecord().areaId));
            break;
        case BattleMode::BossRush:
            m_TxtArea->SetText(LocalizationCommon::Get(LocalizationCommon::AREA_X, areaId));
            m_TxtHighestArea->SetText(LocalizationCommon::Get(LocalizationCommon::HIGHEST_X,
                                                              save.BossRushModeGroup().GetHighestRecord().areaId));
            break;
    }
}

void PanelPause::RefreshLoots() {
    ComponentExtension::Free(mLootsView);
    if (m_NoLoot) m_NoLoot->SetActive(true);
    GamePlay::BattleStatistics* stats = Stats();
    if (!stats) return;
    const auto show = [this](auto&&... initArgs) {
        const Ref<ItemView> item = ComponentExtension::Obtain(mLootsView, mLootsGrid);
        item->Init(initArgs...);
        item->Owner().SetActive(true);
        if (m_NoLoot) m_NoLoot->SetActive(false);
    };

    for (const auto& [currency, amount] : stats->GetCurrenciesCollected()) {
        const int whole = Math::FloorToInt(amount);
        if (whole != 0) show(RewardInfo(IDs::REWARD_CURRENCY, currency, static_cast<float>(whole)));
    }
    int collected = 0;
    int planned = 0;
    stats->GetChestDrop(collected, planned);
    const AssetsCollection& assets = AssetsCollection::Instance();
    if (collected > 0) show(assets.iconCommon.GetAsset("Icon_Chest"), collected, 0);
    if (DebugConsole::IsInitialized()) {
        const int exp = stats->GetPlayerExp(true);
        if (exp > 0) show(assets.iconCommon.GetAsset("icon_xp"), exp, 0);
    }
}

void PanelPause::RefreshPowerUps() {
    ComponentExtension::Free(mSkillsView);
    if (m_NoPowerUps) m_NoPowerUps->SetActive(true);
    const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player();
    if (hero) {
        const DataCollection& data = DataCollection::Instance();
        const auto place = [this](const auto& definition, int level) {
            if (!definition) return;
            const Ref<BattleUpgradeView> item = ComponentExtension::Obtain(mSkillsView, mUpgradesGrid);
            item->Init(definition, level);
            item->Owner().SetActive(true);
            if (m_NoPowerUps) m_NoPowerUps->SetActive(false);
            item->AddOnClick(Bind(this, [this, item] { ShowSkillInfo(*item); }));
        };
        for (const auto& [id, level] : hero->PowerUps()) place(data.GetPowerUp(id), level);
        for (const auto& [id, level] : hero->record.passivesMinor) place(data.GetPowerUpMinor(id), level);
    }
    mSkillInfoBox->Owner().SetActive(false);
}

// The description box

void PanelPause::ShowSkillInfo(const BattleUpgradeView& view) {
    const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player();
    if (!hero || !view.PowerUp()) return;
    const Shared<MinorPowerUpDefinition>& minor = view.MinorPowerUp();
    if (minor && minor->id != 0) {
        mTxtSkillDescription->SetText(minor->GetDescription(hero->GetMinorAbilityStack(minor->id)));
        mTxtSkillName->SetText(view.PowerUp()->GetName() + " (Extra)");
    } else {
        mTxtSkillDescription->SetText(view.PowerUp()->GetDescription(hero->GetAbilityStack(view.PowerUp()->id)));
        mTxtSkillName->SetText(view.PowerUp()->GetName());
    }

    const RectTransform& item = *view.GetComponent<RectTransform>();
    RectTransform& box = *mSkillInfoBox;
    box.Owner().SetActive(true);
    box.SetPivot(item.Pivot());
    box.Owner().SetPosition(item.Owner().Position());
    const float lift = (box.Height() - item.Height()) / 2;
    box.SetAnchoredPosition(box.AnchoredPosition() + Vec2(0, lift));
    box.KeepOnScreenWithin(GetComponent<RectTransform>()->ScreenBox());
}

void PanelPause::OnUpdate() {
    if (!mSkillInfoBox->Owner().IsActiveSelf() || !Input::PointerDown()) return;
    if (!mSkillInfoBox->ContainsScreenPoint(Input::PointerPosition())) mSkillInfoBox->Owner().SetActive(false);
}

// Buttons and switches

void PanelPause::BtnResume_Pressed() {
    Lock(false);
    Back();
}

void PanelPause::BtnMainMenu_Pressed() {
    Lock(false);
    Time::SetScale(1);
    SceneLoader::LoadSceneAsync("SceneHome", false, true);
}

void PanelPause::BtnDevPanel_Pressed() {
    if (mDebugPanelInBattle) PushPanelToTop(mDebugPanelInBattle);
}

void PanelPause::BtnCheatSkills_Pressed() {
    if (!mCheatSkillsPanel) return;
    const Ref<PanelController> panel = PushPanelToTop(mCheatSkillsPanel);
    panel->onDidHide.Set(Bind(this, &PanelPause::RefreshPowerUps));
}

void PanelPause::TogMusic_Changed(bool on) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->EnableMusic(on);
}

// The switches act on this scene's sound only; the next scene applies the stored settings again.
void PanelPause::TogSFX_Changed(bool on) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    audio->EnableSFX(on);
    if (on && !audio->IsPlayingMusic()) {
        audio->PlayMusicByIds({MusicIDs::FIGHT_CHARGEDUP, MusicIDs::FIGHT_MOTIVATION, MusicIDs::FIGHT_RUNAWAY},
                              kMusicFadeSeconds, kMusicVolume);
    }
}

void PanelPause::TogShadow_Changed(bool on) {
    GameSettings::Graphic().postProcessing.SetValue(on);
    GameSettings::Graphic().battleShadow.SetValue(on);
}

void PanelPause::TogLandscape_Changed(bool on) {
    GameSettings::Graphic().landscape.SetValue(on);
}

}  // namespace BW::UI
