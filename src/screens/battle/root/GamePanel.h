#pragma once

#include "battle/flow/BattleScreens.h"
#include "data/ids/BattleMode.h"
#include "engine/animation/Tween.h"
#include "ui/messages/MessagesHUD.h"
#include "ui/panels/TesselonPanel.h"
#include "ui/popups/MessagePopup.h"

namespace Engine {
class Button;
class Canvas;
class Image;
}  // namespace Engine

namespace BW::UI {

class PanelGamePlay;
class PanelPause;
class PanelCustomizeCharacter;
class PanelLeaderboard;

/// The root of a battle scene, and the fight's way to its screens. It decides from the panel in front whether the
/// battle is paused, where the dark layer lies, what the back key does and whether the banner advert shows.
class GamePanel final : public TesselonPanel, public GamePlay::BattleScreens {
public:
    static void Describe(Fields<GamePanel>& fields);

    /// Looks the scene's root up when none has registered yet.
    static Ref<GamePanel> Instance();

    // The live panel behind each field.
    Ref<PanelGamePlay> GamePlayPanel() const;
    Ref<PanelController> SelectSkillsPanel() const;
    Ref<PanelController> DefeatPanel() const;
    Ref<PanelController> VictoryPanel() const;
    Ref<PanelPause> PopupPause() const;
    Ref<MessagePopup> GetMessagePopup() const;
    Ref<Canvas> MainCanvas() const { return m_Canvas; }

    void Init() override;
    void ShowLoadingPanel() override;
    void HideLoadingPanel() override;
    void SetTakesInput(bool takesInput) override;
    void FadeIn(float duration) override;
    void FadeOut(float duration) override;

    void InitGamePlayPanel() override {}
    void ShowGamePlayPanel() override;
    void OnAreaInitialized() override;
    void ShowPausePanel();
    void ShowVictoryPanel() override;
    void ShowDefeatPanel(Action<> onCompleted) override;

    // The picks (GamePanelPicks.cpp)

    /// Opens now or as soon as the display is bare and the hero alive. Levels asked for meanwhile add up.
    void ShowPanelSelectAbility(int levelsUp) override;
    /// Likewise; each card pick asked for meanwhile opens after the one before.
    void ShowPanelSelectRandomCard(int totalPowerUps) override;
    Ref<PanelController> ShowPanelSelectStarterAbility();
    void ShowStarterPick() override { ShowPanelSelectStarterAbility(); }
    bool IsPowerUpPickDisplayed() const override;
    bool IsPowerUpPickCoveringDisplay() const override;
    /// Levels gained while the level-up pick had to wait.
    int PendingLevelsUp() const { return m_PendingLevelsUp; }
    int PendingCardPicks() const { return m_PendingCardPicks.Count(); }
    bool IsShowingQuitPopup() const { return m_ShowingQuitPopup; }
    bool IsStarterPickDisplayed() const override;

    /// Makes the level-up pick without showing it.
    Ref<PanelController> PreparePanelSelectPassive();

    // Popups and messages

    Ref<PanelController> ShowPanelCustomCharacter(bool free) override;
    Ref<MessagePopup> ShowMessagePopup(Shared<MessagePopup::Message> message);
    void ShowToastMessage(std::string message);
    void ShowWarningToastMessage(std::string message) override;
    Ref<SceneObject> ShowMessageBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble);
    Ref<SceneObject> ShowWarningBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble);
    Ref<MessageWithPointer> ShowNotificationBoard(Ref<RectTransform> target, std::string message,
                                                  PointerAlignment alignment, Vec2 size);
    Ref<MessageWithPointer> ShowNotificationBoard(const MessagesHUD::Notification& notification);
    void HideNotificationBoard(int id);

    // These sign the player in first. Map 0 of the campaign is overall progress.
    void ShowPanelLeaderboard(int mapId, bool hard) { OpenLeaderboard(BattleMode::Campaign, mapId, hard); }
    void ShowPanelLeaderboardEndless() { OpenLeaderboard(BattleMode::Endless, 0, false); }
    void ShowLeaderboardBossRush() { OpenLeaderboard(BattleMode::BossRush, 0, false); }
    void ShowPanelLeaderboardProgress() { OpenLeaderboard(BattleMode::Campaign, 0, false); }

    // For the lessons of the first battles

    bool IsGamePlayDisplayed() const override;
    bool IsGamePlayActive() const override;
    int PowerUpPicksLeft() const override;
    void LockSkills(bool locked) override;
    void RefreshSkillsManually() override;

    /// True while some panel of the stack can't be popped.
    bool IsBusy() const;

    /// Pops the front panel's deepest open one; never the bare display.
    void Back() override;

    void OnAnyChildHide(PanelController& panel) override;
    void OnAnyChildShow(PanelController& panel) override;

    Event<PanelController&> onAnyChildShow;
    Event<PanelController&> onAnyChildHide;

    /// Whether the front panel keeps the battle paused.
    bool PausesBattle(const PanelStack* front) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Runs the action once the loading panel has finished coming in, which the battle's reveal may not wait for.
    void AfterLoadingSettles(Action<> action);
    Routine IEAfterLoadingSettles(Action<> action);

    void OnBackKey();
    void ShowQuitPopup();
    void PlaceBlackLayer();
    void ApplyPause(const PanelStack* front);
    void ApplyBanner();
    void OpenLeaderboard(BattleMode mode, int mapId, bool hard);
    MessagesHUD& ActiveMessages();

    /// The live panel behind a field; none when the scene leaves the field empty.
    template <class T>
    Ref<T> Live(const Ref<T>& field) const {
        return field ? GetCachedPanel(field) : nullptr;
    }

    /// The front panel is the display with nothing of its own open.
    bool IsDisplayBare() const;
    /// A pick may open: nothing but the bare display is up, the hero is alive, and the pick's panel has finished
    /// closing from the time before.
    bool CanShowPick(const Ref<PanelController>& pick) const;
    void OpenPendingLevelUps();
    void OpenPendingCardPick();

    Ref<Canvas> m_Canvas;
    Ref<Button> m_BtnBlackLayer;
    Ref<MessagesHUD> m_MessagesManager;
    Ref<Image> m_ImgFadeVFX;

    // Each holds a template until it is first shown.
    Ref<MessagePopup> m_PopupMessage;
    Ref<PanelController> m_PopupLoading;
    Ref<PanelController> m_PanelVictory;
    Ref<PanelController> m_PanelDefeat;
    Ref<PanelGamePlay> m_PanelGamePlay;
    Ref<PanelPause> m_PopupPause;
    Ref<PanelController> m_PanelSelectPowerUp;
    Ref<PanelController> m_PanelSelectStarterPowerUp;
    Ref<PanelLeaderboard> m_PanelLeaderboard;
    Ref<PanelCustomizeCharacter> m_PanelCustomCharacter;
    Ref<PanelController> m_PanelSelectRandomCard;

    bool m_Initialized = false;
    bool m_ShowingQuitPopup = false;
    Tween m_FadeTweener;

    /// Levels gained while the level-up pick had to wait; they open as one pick.
    int m_PendingLevelsUp = 0;
    /// The budgets of the card picks that wait, first come first.
    List<int> m_PendingCardPicks;
};

}  // namespace BW::UI
