#pragma once

#include "data/events/BattleEvents.h"
#include "framework/timers/MiscTimer.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace Engine

namespace Orvik::Components {
class ImageWithTextTMP;
class Joystick;
class JoystickArea;
class ProgressBar;
}  // namespace Orvik::Components

namespace BW::GamePlay {
class AttackBase;
class PlayerController;
}  // namespace BW::GamePlay

namespace BW::UI {

class AreaView;
class HeartView;
class SkillActiveButton;

/// The heads-up display of a battle: the stick, the skill, lives and shields, the magazine, the level, the boss's
/// health, the area's progress and a banner. It listens to the fight also while a pick or pause covers it.
class PanelGamePlay final : public TesselonPanel {
public:
    static void Describe(Fields<PanelGamePlay>& fields);

    void OnAreaInitialized();
    void ShowBonusMessage(std::string message) { ShowBanner(std::move(message), "Info"); }
    void RefreshSkillsManually() { RefreshSkills(); }
    const List<Ref<SkillActiveButton>>& SkillsActiveButton() const { return mSkillsActiveButton; }

    /// Shows or hides the fighting controls.
    void ActiveUI(bool value);

    /// Set by the lesson on the skill: taps don't fire it.
    bool lockedSkills = false;
    /// The fighting controls are shown.
    bool activeUI = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BindHero();
    void UnbindHero();
    void BindAttack();
    Ref<GamePlay::AttackBase> CurrentAttack() const;

    void ShowBanner(std::string text, std::string trigger);
    void OnBannerEvent(const std::string& name);
    void RefreshHearts();
    void RefreshSkills();
    void RefreshWeapon();
    void RefreshMagazine();
    void ApplyReload(bool reloading, const MiscTimer& timer);
    void RefreshReloadRing();
    void RefreshRescueCounter();
    void RefreshPauseButton();
    void CheckSkillTap();

    void BtnPause_Pressed();
    void OnHeroStateChanged(int state);
    void OnReload(bool reloading, const MiscTimer& timer) { ApplyReload(reloading, timer); }
    void OnAmmoChanged(GamePlay::AttackBase&) { RefreshMagazine(); }
    void OnChestDropCollected(const ChestDropCollectedEvent&) { RefreshRescueCounter(); }
    void OnBossSpawned(const BossSpawnedEvent&);
    void OnBossHPChanged(const BossHPChangedEvent& event);
    void OnHeroExpChanged(const HeroExpChangedEvent& event);
    void OnHeroLevelChanged(const HeroLevelChangedEvent&);
    void OnBattleStateChanged(const BattleStateChangedEvent& event);
    void OnAreaCleared(const AreaClearedEvent&);

    Ref<AreaView> mAreaView;
    Ref<SceneObject> m_LivesContainer;
    /// Item 0 is the template.
    List<Ref<HeartView>> m_LivesViews;
    Ref<SceneObject> m_ShieldsContainer;
    List<Ref<HeartView>> m_ShieldViews;
    Ref<Toggle> m_TogAutoActiveSkill;
    Ref<ProgressBar> m_BossHPBar;
    Ref<Button> mBtnPause;
    Ref<JoystickArea> mJoystickArea;
    Ref<Joystick> mMovementJoystick;
    /// Carries an animator and an animation-event listener.
    Ref<ImageWithTextTMP> mTwtMessage;
    Ref<ProgressBar> m_ProcessBarLevel;
    Ref<SceneObject> m_MaxLevel;
    Ref<Image> mImgReloading;
    Ref<Image> mImgReloadingValue;
    Ref<Label> mTxtReloadingTime;
    Ref<ImageWithTextTMP> mIwtMagazine;
    List<Ref<SkillActiveButton>> mSkillsActiveButton;
    Ref<ImageWithTextTMP> m_IwtRescueTarget;
    Ref<Label> m_TxtLevel;
    Ref<SceneObject> mBattleDebugWidget;

    // The parents that the fighting controls come and go with.
    Ref<SceneObject> m_SkillsGroup;
    Ref<SceneObject> m_LivesGroup;
    Ref<SceneObject> m_LevelGroup;

    /// The current attack reloads; its timer is read from it.
    bool m_Reloading = false;
    bool m_ShowMagazine = false;
    int m_TapCount = 0;
    /// Unscaled seconds.
    float m_LastTap = 0;
    /// The trigger of the banner that plays; empty when none.
    std::string m_TxtAnimation;
    /// The hero is dying: pausing does nothing.
    bool m_LockAction = false;
    bool m_TutorialRunning = false;

    Ref<GamePlay::PlayerController> m_Hero;
    Ref<GamePlay::AttackBase> m_MagazineAttack;
};

}  // namespace BW::UI
