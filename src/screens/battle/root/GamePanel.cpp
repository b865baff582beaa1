/*
 * Runs the battle scene's stack of panels: it creates and pushes them, shows messages over them
 * and fades the screen. Each time a panel shows or hides, the dark layer is moved behind the one
 * in front and the battle is paused or resumed to suit it; showing one also picks the advert
 * banner. The back key goes through OnBackKey, which opens the pause, asks about quitting or steps
 * back. Init has to run before that key is heard, and m_ShowingQuitPopup both silences the key and
 * keeps the battle paused.
 */
#include "screens/battle/root/GamePanel.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorials.h"
#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/progress/ProgressGroup.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Errors.h"
#include "engine/platform/Input.h"
#include "engine/scene/Singleton.h"
#include "engine/text/Unicode.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/hud/SkillActiveButton.h"
#include "screens/battle/pause/PanelPause.h"
#include "screens/home/customize/PanelCustomizeCharacter.h"
#include "screens/home/leaderboard/PanelLeaderboard.h"
#include "services/analytics/QCrashReport.h"
#include "ui/adverts/AdsHelper.h"

namespace BW::UI {

REGISTER_COMPONENT(GamePanel);

namespace {

constexpr float kToastSeconds = 2;
constexpr Vec2 kQuitPopupSize{600, 500};

}  // namespace

void GamePanel::Describe(Fields<GamePanel>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_Canvas", &GamePanel::m_Canvas);
    fields.Add("m_BtnBlackLayer", &GamePanel::m_BtnBlackLayer);
    fields.Add("m_MessagesManager", &GamePanel::m_MessagesManager);
    fields.Add("m_ImgFadeVFX", &GamePanel::m_ImgFadeVFX);
    fields.Add("m_PopupMessage", &GamePanel::m_PopupMessage);
    fields.Add("m_PopupLoading", &GamePanel::m_PopupLoading);
    fields.Add("m_PanelVictory", &GamePanel::m_PanelVictory);
    fields.Add("m_PanelDefeat", &GamePanel::m_PanelDefeat);
    fields.Add("m_PanelGamePlay", &GamePanel::m_PanelGamePlay);
    fields.Add("m_PopupPause", &GamePanel::m_PopupPause);
    fields.Add("m_PanelSelectPowerUp", &GamePanel::m_PanelSelectPowerUp);
    fields.Add("m_PanelSelectStarterPowerUp", &GamePanel::m_PanelSelectStarterPowerUp);
    fields.Add("m_PanelLeaderboard", &GamePanel::m_PanelLeaderboard);
    fields.Add("m_PanelCustomCharacter", &GamePanel::m_PanelCustomCharacter);
    fields.Add("m_PanelSelectRandomCard", &GamePanel::m_PanelSelectRandomCard);
}

Ref<GamePanel> GamePanel::Instance() {
    return Singleton<GamePanel>::GetOrFind();
}

void GamePanel::OnCreate() {
    TesselonPanel::OnCreate();
    // An instance that can't claim the singleton stops here and is not supplied to others.
    if (!Singleton<GamePanel>::Claim(*this)) return;
    Supply(*this);
}

void GamePanel::OnStart() {
    if (!m_Canvas) m_Canvas = Owner().GetComponentInParent<Canvas>();
    // A press on the dark layer acts as going back. It needs no check for a bare display, since
    // PlaceBlackLayer shows the layer only behind a panel that covers the battle.
    m_BtnBlackLayer->onClick.Add(this, [this] {
        if (const Ref<PanelController> top = TopPanel()) top->Back();
    });
}

// The live panels

Ref<PanelGamePlay> GamePanel::GamePlayPanel() const {
    // Live only looks a panel up, so this and the accessors below can give null. Code that must
    // have the panel calls CreatePanel instead.
    return Live(m_PanelGamePlay);
}

Ref<PanelController> GamePanel::SelectSkillsPanel() const {
    return Live(m_PanelSelectPowerUp);
}

Ref<PanelController> GamePanel::DefeatPanel() const {
    return Live(m_PanelDefeat);
}

Ref<PanelController> GamePanel::VictoryPanel() const {
    return Live(m_PanelVictory);
}

Ref<PanelPause> GamePanel::PopupPause() const {
    return Live(m_PopupPause);
}

Ref<MessagePopup> GamePanel::GetMessagePopup() const {
    return Live(m_PopupMessage);
}

// What the fight asks for

void GamePanel::Init() {
    m_BtnBlackLayer->Owner().SetActive(false);
    // From here on OnUpdate listens to the back key.
    m_Initialized = true;
    CreatePanel(m_PanelGamePlay);
    // The defeat panel is optional, and is created ahead of its use when there is one.
    if (m_PanelDefeat) CreatePanel(m_PanelDefeat);
    QCrashReport::SetCustomKey("scene", Scenes::ActiveName());
}

void GamePanel::ShowLoadingPanel() {
    PushPanelToTop(m_PopupLoading);
}

void GamePanel::HideLoadingPanel() {
    // The stack is examined inside the action and not before it, as it can change while the
    // loading panel finishes coming in.
    AfterLoadingSettles(Bind(this, [this] {
        const Ref<PanelController> loading = CreatePanel(m_PopupLoading);
        if (panelStack.Contains(loading)) PopTillNoPanel(*loading);
    }));
}

// A panel that is still coming in can't be popped, and would stay over the battle.
void GamePanel::AfterLoadingSettles(Action<> action) {
    const Ref<PanelController> loading = Live(m_PopupLoading);
    // With no loading panel in transition the action runs at once, within this call; otherwise it
    // runs later, so callers can't count on its being done when this returns.
    if (loading && loading->Transiting()) {
        StartRoutine(IEAfterLoadingSettles(std::move(action)));
    } else {
        action();
    }
}

Routine GamePanel::IEAfterLoadingSettles(Action<> action) {
    const Ref<PanelController> loading = Live(m_PopupLoading);
    // A loading panel that was not there ends the wait too.
    co_await Until([loading] { return !loading || !loading->Transiting(); });
    action();
}

void GamePanel::SetTakesInput(bool takesInput) {
    GetCanvasGroup().SetInteractable(takesInput);
}

void GamePanel::ShowGamePlayPanel() {
    // Waits like HideLoadingPanel does, so the two can be called one after the other while the
    // loading panel is still coming in.
    AfterLoadingSettles(Bind(this, [this] { PushPanel(m_PanelGamePlay, false, true, true); }));
}

void GamePanel::OnAreaInitialized() {
    CreatePanel(m_PanelGamePlay)->OnAreaInitialized();
}

void GamePanel::ShowPausePanel() {
    // A decided battle ends on game time with the screens locked, so a pause then would hold the player for good.
    const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance();
    if (battle && (battle->CurState() == BattleState::Victory || battle->CurState() == BattleState::Defeat)) return;
    PushPanel(m_PopupPause, true, true, true);
}

// The fade

void GamePanel::FadeIn(float duration) {
    // Fading in here means covering the screen: the image goes from clear to black and stays
    // active until FadeOut clears it. The earlier fade is stopped first, or its end could switch
    // the image off under the new one.
    m_FadeTweener.Kill();
    m_ImgFadeVFX->Owner().SetActive(true);
    // The image lies over the screen but lets touches through.
    m_ImgFadeVFX->SetTouchable(false);
    // Without a duration the screen turns black in this call, and no tween is started.
    if (duration <= 0) {
        m_ImgFadeVFX->SetColor(Color::Black());
        return;
    }
    m_ImgFadeVFX->SetColor(Color::Clear());
    m_FadeTweener = Tweens::Value<Color>(m_ImgFadeVFX, Color::Clear(), Color::Black(), duration,
                                         [image = m_ImgFadeVFX](Color color) { image->SetColor(color); });
}

void GamePanel::FadeOut(float duration) {
    m_FadeTweener.Kill();
    m_ImgFadeVFX->Owner().SetActive(true);
    m_ImgFadeVFX->SetTouchable(false);
    // The fade starts from full black, whatever the image showed before, and its end switches the
    // image off.
    m_ImgFadeVFX->SetColor(Color::Black());
    m_FadeTweener = Tweens::Value<Color>(m_ImgFadeVFX, Color::Black(), Color::Clear(), duration,
                                         [image = m_ImgFadeVFX](Color color) { image->SetColor(color); })
                        .OnComplete(Bind(m_ImgFadeVFX, [image = m_ImgFadeVFX] { image->Owner().SetActive(false); }));
}

// Popups and messages

Ref<PanelController> GamePanel::ShowPanelCustomCharacter(bool free) {
    // Gives null when the scene has no such panel assigned, so callers have to check the result.
    if (!m_PanelCustomCharacter) return nullptr;
    const Ref<PanelCustomizeCharacter> panel = PushPanelToTop(m_PanelCustomCharacter);
    panel->Init(free);
    return panel;
}

Ref<MessagePopup> GamePanel::ShowMessagePopup(Shared<MessagePopup::Message> message) {
    const Ref<MessagePopup> popup = PushPanelToTop(m_PopupMessage);
    // The message is set after the push, because the push is what gives the popup to fill.
    popup->InitMessage(std::move(message));
    return popup;
}

// Every message shown goes through here: it switches the messages on and makes them the last
// sibling, which draws them over the panels beside them.
MessagesHUD& GamePanel::ActiveMessages() {
    m_MessagesManager->Owner().SetActive(true);
    m_MessagesManager->Owner().SetAsLastSibling();
    return *m_MessagesManager;
}

void GamePanel::ShowToastMessage(std::string message) {
    ActiveMessages().ShowToastMessage(std::move(message), kToastSeconds);
}

void GamePanel::ShowWarningToastMessage(std::string message) {
    ActiveMessages().ShowWarningToastMessage(std::move(message), kToastSeconds);
}

Ref<SceneObject> GamePanel::ShowMessageBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble) {
    return ActiveMessages().ShowMessageBubble(std::move(target), bubble);
}

Ref<SceneObject> GamePanel::ShowWarningBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble) {
    return ActiveMessages().ShowWarningBubble(std::move(target), bubble);
}

Ref<MessageWithPointer> GamePanel::ShowNotificationBoard(Ref<RectTransform> target, std::string message,
                                                         PointerAlignment alignment, Vec2 size) {
    MessagesHUD::Notification notification(0);
    notification.target = std::move(target);
    notification.alignment = alignment;
    notification.message = std::move(message);
    notification.size = size;
    return ShowNotificationBoard(notification);
}

Ref<MessageWithPointer> GamePanel::ShowNotificationBoard(const MessagesHUD::Notification& notification) {
    return ActiveMessages().ShowNotification(notification);
}

void GamePanel::HideNotificationBoard(int id) {
    // Goes to the manager directly, so hiding a notification doesn't switch the messages on or
    // bring them forward.
    m_MessagesManager->HideNotification(id);
}

void GamePanel::OpenLeaderboard(BattleMode mode, int mapId, bool hard) {
    // The push is handed over as a function, which leaves it to PanelLeaderboard::Open whether and
    // when the panel appears.
    const Function<Ref<PanelLeaderboard>()> push =
        Bind(this, [this]() -> Ref<PanelLeaderboard> { return PushPanelToTop(m_PanelLeaderboard); });
    PanelLeaderboard::Open(push, mode, mapId, hard);
}

// The lessons

bool GamePanel::IsGamePlayDisplayed() const {
    const Ref<PanelGamePlay> hud = GamePlayPanel();
    return hud && hud->Displayed();
}

bool GamePanel::IsGamePlayActive() const {
    const Ref<PanelGamePlay> hud = GamePlayPanel();
    return hud && hud->activeUI;
}

void GamePanel::LockSkills(bool locked) {
    const Ref<PanelGamePlay> hud = CreatePanel(m_PanelGamePlay);
    // The panel and each of its buttons keep a flag of their own, so both are set to the same
    // value.
    hud->lockedSkills = locked;
    for (const Ref<SkillActiveButton>& button : hud->SkillsActiveButton()) button->locked = locked;
}

void GamePanel::RefreshSkillsManually() {
    CreatePanel(m_PanelGamePlay)->RefreshSkillsManually();
}

bool GamePanel::IsBusy() const {
    // One panel that can't be popped is enough, wherever it stands in the stack; an empty stack is
    // not busy.
    return std::ranges::any_of(panelStack, [](const Ref<PanelController>& panel) { return !panel->CanPop(); });
}

// Going back

void GamePanel::OnUpdate() {
    // The key is ignored before Init, while the quit question is open and while a tutorial is
    // running.
    if (m_Initialized && Input::BackPressed() && !m_ShowingQuitPopup && !BattleTutorials::Current().Running()) {
        OnBackKey();
    }
}

void GamePanel::OnBackKey() {
    const Ref<PanelController> top = TopPanel();
    // From the bare battle the key opens the pause, and pressed again on the pause it asks about
    // quitting. With anything else in front, or a panel open inside the pause, it takes one step
    // back.
    if (IsDisplayBare()) {
        ShowPausePanel();
    } else if (top && top == PopupPause() && top->StackCount() == 0) {
        ShowQuitPopup();
    } else {
        Back();
    }
}

void GamePanel::Back() {
    // The battle's own panel is the bottom of the stack and must not be popped by going back.
    if (IsDisplayBare()) return;
    if (const Ref<PanelController> top = TopPanel()) top->Back();
}

bool GamePanel::IsDisplayBare() const {
    const Ref<PanelController> top = TopPanel();
    // The battle's panel has to be on top and have no panel stacked inside it.
    return top && top == GamePlayPanel() && top->StackCount() == 0;
}

void GamePanel::ShowQuitPopup() {
    if (m_ShowingQuitPopup) return;
    // Set before the popup is shown, because the pause worked out in OnAnyChildShow reads this
    // flag.
    m_ShowingQuitPopup = true;

    auto message = MakeShared<MessagePopup::Message>();
    message->title = Unicode::ToUpper(LocalizationCommon::Get(LocalizationCommon::WARNING));
    message->content = LocalizationCommon::Get(LocalizationCommon::QUIT_GAME);
    message->noActionLabel = LocalizationCommon::Get(LocalizationCommon::QUIT);
    // Quitting is the "no" action and going back the "yes" one, so the labels and actions must be
    // changed in pairs.
    message->noAction = Bind(this, [this] {
        Runtime::RequestQuit();
        m_ShowingQuitPopup = false;
    });
    message->yesActionLabel = LocalizationCommon::Get(LocalizationCommon::BACK);
    message->yesAction = Bind(this, [this] { m_ShowingQuitPopup = false; });
    message->lockPopup = true;
    // Only the two actions clear the flag set above, so the popup has to be closed through one of
    // them. Otherwise the battle would stay paused and the back key silent.
    message->allowIgnore = false;
    message->contentAignment = Vec2(0.5f);
    message->popupSize = kQuitPopupSize;
    ShowMessagePopup(std::move(message));
}

// The panel in front

void GamePanel::OnAnyChildShow(PanelController& panel) {
    TesselonPanel::OnAnyChildShow(panel);
    PlaceBlackLayer();
    ApplyPause(TopPanel().Get());
    // Listeners are told after the layer and the pause are settled, so they find both up to date.
    onAnyChildShow.Raise(panel);
    ApplyBanner();
    QCrashReport::SetCustomKey("OnAnyChildShow", TypeName(typeid(panel)));
}

void GamePanel::OnAnyChildHide(PanelController& panel) {
    TesselonPanel::OnAnyChildHide(panel);
    PlaceBlackLayer();
    // Judged by the panel left in front, so closing the pause lets the battle run on.
    ApplyPause(GetHighestPanel().Get());
    onAnyChildHide.Raise(panel);
    QCrashReport::SetCustomKey("OnAnyChildHide", TypeName(typeid(panel)));
}

void GamePanel::PlaceBlackLayer() {
    const Ref<PanelStack> highest = GetHighestPanel();
    // The layer stays away when this panel, the battle's own or the loading panel is highest, as
    // none of them should have a dimmed, pressable background.
    const bool covers =
        highest && highest != this && highest != GamePlayPanel().Get() && highest != Live(m_PopupLoading).Get();
    SceneObject& layer = m_BtnBlackLayer->Owner();
    layer.SetActive(covers);
    // As the first child of the highest panel, the layer lies behind that panel's content but over
    // everything below it. When it isn't needed it returns to this panel, so it isn't left inside
    // one that may go away.
    layer.SetParent(covers ? highest->Owner() : Owner());
    layer.SetAsFirstSibling();
}

bool GamePanel::PausesBattle(const PanelStack* front) const {
    if (m_ShowingQuitPopup) return true;
    // This check has to come before the search: panels that aren't live put nulls in the list, and
    // a null front would match one of them.
    if (!front) return false;
    // The victory panel is not among these, so it doesn't pause the battle by itself.
    const PanelStack* pausing[] = {DefeatPanel().Get(), PopupPause().Get(), SelectSkillsPanel().Get(),
                                   Live(m_PanelSelectStarterPowerUp).Get(), Live(m_PanelSelectRandomCard).Get()};
    return std::ranges::find(pausing, front) != std::end(pausing);
}

void GamePanel::ApplyPause(const PanelStack* front) {
    // The answer is passed on both ways, so the same call that pauses the battle also resumes it.
    if (const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance()) battle->Pause(PausesBattle(front));
}

void GamePanel::ApplyBanner() {
    const Ref<PanelController> top = TopPanel();
    // Each panel has a remote switch of its own, and one that isn't named below shows no banner.
    // The battle's panel also goes without while a tutorial runs.
    bool wanted = false;
    if (!top) {
        wanted = false;
    } else if (top == GamePlayPanel()) {
        wanted = RemoteConfig::EnableBannerGameplay() && !BattleTutorials::Current().Running();
    } else if (top == PopupPause()) {
        wanted = RemoteConfig::EnableBannerPause();
    } else if (top == DefeatPanel()) {
        wanted = RemoteConfig::EnableBannerDefeat();
    } else if (top == VictoryPanel()) {
        wanted = RemoteConfig::EnableBannerVictory();
    } else if (top == SelectSkillsPanel()) {
        wanted = RemoteConfig::EnableBannerAbiSelect();
    }
    // VIP tier 1 sees no banner, whatever the switches say. The game data is read only when a
    // banner is wanted.
    if (wanted && !GameData::Instance()->ProgressGroup().Vip1()) {
        AdsHelper::DisplayBanner();
    } else {
        AdsHelper::HideBanner();
    }
}

}  // namespace BW::UI
