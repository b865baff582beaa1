/*
 * Picks the first tutorial chain that is due, runs it to its end and then looks for the next,
 * while it blocks touches and holds back saving. Init, AutoRunTutorials and TriggerTutorial lead
 * to IERunChain, which owns m_Running, m_CurChainTutorial and m_Teaching through a lesson. Steps
 * ask for blocked touches by setting `waiting`, which OnLateUpdate passes to the input blocker.
 * When no chain is due, Init may instead light the Play button through IEHintPlay, which shares
 * the holed mask with the lessons and gives way to them.
 */
#include "screens/tutorials/TutorialsManager.h"

#include "data/GameData.h"
#include "data/ids/AnalyticsNames.h"
#include "data/progress/ProgressGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"
#include "screens/tutorials/ChainTutorial.h"
#include "screens/tutorials/PanelTutorial.h"
#include "screens/tutorials/home/HomeScreens.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"
#include "ui/messages/HoledLayerMask.h"
#include "ui/scroll/MainMenuScrollItem.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW {

REGISTER_COMPONENT(TutorialsManager);

namespace {

using namespace Constants;

// The event name also serves as the crash report's key, with the lesson's name as its value.
void LogTutorialEvent(const char* event, TutorialId id) {
    const std::string name = EnumName(id);
    QBackendAnalytics::LogEvent(event, PARAM_TUTORIAL_ID, name);
    QCrashReport::SetCustomKey(event, name);
}

}  // namespace

void TutorialsManager::Describe(Fields<TutorialsManager>& fields) {
    fields.Add("m_Active", &TutorialsManager::m_Active);
    fields.Add("m_DebugMode", &TutorialsManager::m_DebugMode);
    fields.Add("m_ChainTutorials", &TutorialsManager::m_ChainTutorials);
    fields.Add("m_HoledLayerMask", &TutorialsManager::m_HoledLayerMask);
    fields.Add("m_InputBlocker", &TutorialsManager::m_InputBlocker);
    fields.Add("m_TutorialCanvas", &TutorialsManager::m_TutorialCanvas);
    fields.Add("m_PanelTutorial", &TutorialsManager::m_PanelTutorial);
}

Ref<TutorialsManager> TutorialsManager::Instance() {
    return Singleton<TutorialsManager>::GetOrFind();
}

void TutorialsManager::OnValidate() {
    if (m_ChainTutorials.empty()) m_ChainTutorials = Owner().GetComponentsInChildren<ChainTutorial>();
}

void TutorialsManager::OnCreate() {
    // A manager that fails to claim the singleton stops here and does not offer itself to the
    // battle.
    if (!Singleton<TutorialsManager>::Claim(*this)) return;
    BattleTutorials::Supply(*this);
}

void TutorialsManager::OnStart() {
    m_DebugMode = false;
    m_InputBlocker->SetColor(Color::Clear());
    m_InputBlocker->Owner().SetActive(false);
    m_TutorialCanvas->SetWorldCamera(Camera::Main());
    // A chain may have been started before this call; disabling the manager then would stop
    // OnLateUpdate from driving the blocker.
    if (!m_Running) SetEnabled(false);
}

void TutorialsManager::OnLateUpdate() {
    // After the routines, so that the blocker is up for the very next touch after a step asks for it.
    if (m_Running) {
        m_InputBlocker->Owner().SetActive(waiting);
        return;
    }
    // With no chain running, the blocker is taken down once and the manager disables itself.
    // IERunChain enables it again for the next lesson.
    m_InputBlocker->Owner().SetActive(false);
    SetEnabled(false);
}

void TutorialsManager::OnDestroy() {
    // A lesson cut off by a change of scene never reaches its end; the save root outlives the scene, so saving is
    // switched back on here. The lesson is not done, and runs again when next due.
    if (m_Teaching) SetTeaching(false);
}

// m_CurChainTutorial keeps the last chain after it ends, so m_Running must be checked as well.
TutorialId TutorialsManager::CurTutorialId() const {
    return m_Running && m_CurChainTutorial ? m_CurChainTutorial->Id() : TutorialId{};
}

void TutorialsManager::Init() {
    if (!m_Active || AutoRunTutorials(kFirstDelay)) return;

    const Ref<GameData> data = GameData::Instance();
    // The hint is for level 1 only; from level 2 on, or without game data, nothing is lit.
    if (!data || data->ProgressGroup().PlayerLevel() > 1) return;

    // A player who has not yet won at home is shown where to press. Nothing is stored for it.
    const Ref<Button> play = HomeScreens::Current().PlayButton();
    if (!play) return;
    m_HintedButton = play;
    play->onClick.Add(this, &TutorialsManager::BtnPlay_Pressed);
    StartLastingRoutine(IEHintPlay());
}

Routine TutorialsManager::IEHintPlay() {
    // Only Play can be touched while it is lit, so the light must never stay where Play cannot be pressed: it goes
    // out while something covers Play or its page is away, and moves with Play when the screen's layout changes.
    while (m_HintedButton) {
        co_await Until([this] { return !m_HintedButton || CanPressHinted(); });
        if (!m_HintedButton) co_return;
        const Ref<RectTransform> play = m_HintedButton->Owner().GetComponent<RectTransform>();
        FocusTo(play);
        co_await IEUntilLightStrays(play, [this] { return !m_HintedButton || !CanPressHinted(); });
        // The light is put out only while the hint still owns it. A press has already darkened the
        // mask and cleared m_HintedButton, and a running lesson may be using the mask for its own
        // target.
        if (m_HintedButton && !m_Running) ActiveFocus(false);
    }
}

Routine TutorialsManager::IEUntilLightStrays(Ref<RectTransform> target, Function<bool()> done) {
    // The centre is taken once, at the start, so slow drift adds up: with a slack of 1, two moves
    // of 0.5 pixels the same way end the wait. It also ends when the target is gone.
    const Vec2 lit = target ? target->ScreenBox().Center() : Vec2();
    co_await Until([&target, &done, lit] {
        return done() || !target || glm::distance(target->ScreenBox().Center(), lit) >= kLightSlack;
    });
}

// A missing tab or page does not count against the button, but a tab that is off, a page not
// showed, a popup or a snapping scroll does.
bool TutorialsManager::CanPressHinted() const {
    const HomeScreens& home = HomeScreens::Current();
    const Ref<CustomToggleTab> tab = home.TabOf(HomeScreens::Page::Campaign);
    const Ref<MainMenuScrollItem> page = home.PageOf(HomeScreens::Page::Campaign);
    return !m_Running && m_HintedButton && m_HintedButton->Owner().IsActive() && home.IsFreeOfPopups() &&
           (!tab || tab->IsOn()) && (!page || page->Showed()) && !home.IsSnapping();
}

void TutorialsManager::BtnPlay_Pressed() {
    if (m_HintedButton) m_HintedButton->onClick.Remove(this, &TutorialsManager::BtnPlay_Pressed);
    // Clearing the button is what ends IEHintPlay's loop.
    m_HintedButton = nullptr;
    m_HoledLayerMask->Active(false);
}

bool TutorialsManager::AutoRunTutorials(float delay) {
    // The loop walks a copy, so a change to m_ChainTutorials while a chain is being started cannot
    // upset it.
    for (const Ref<ChainTutorial>& chain : List<Ref<ChainTutorial>>(m_ChainTutorials)) {
        if (chain && TriggerTutorial(chain->Id(), delay)) return true;
    }
    return false;
}

// True means due, not started: while another chain runs, the request is neither started nor
// stored. It is found again when IERunChain ends and calls AutoRunTutorials, if it is still due
// then.
bool TutorialsManager::TriggerTutorial(TutorialId tutorial, float delay) {
    if (m_CurChainTutorial && m_CurChainTutorial->Id() == tutorial) return false;
    for (const Ref<ChainTutorial>& chain : m_ChainTutorials) {
        if (!chain || chain->Id() != tutorial || chain == m_CurChainTutorial || !chain->ValidateCondition()) continue;
        if (!m_Running) StartLastingRoutine(IERunChain(chain, delay));
        return true;
    }
    return false;
}

Routine TutorialsManager::IERunChain(Ref<ChainTutorial> chain, float delay) {
    const TutorialId id = chain->Id();
    m_Running = true;
    SetEnabled(true);
    // m_CurChainTutorial has not changed yet, so a listener learns the new lesson from the id it
    // is given, not from CurTutorialId.
    onTutorialStarted.Raise(id);

    co_await While([this] { return m_CurChainTutorial && !m_CurChainTutorial->Stopped(); });
    // Touches are swallowed during the delay, so that the player cannot leave the state in which
    // the lesson was found due.
    waiting = true;
    m_CurChainTutorial = chain;
    while (delay > 0) {
        co_await NextFrame();
        delay -= Time::UnscaledDelta();
    }
    waiting = false;

    SetTeaching(true);
    const std::string name = EnumName(id);
    QBackendAnalytics::LogEvent(AnalyticsService::kTutorialBeginEvent, PARAM_TUTORIAL_ID, name);
    LogTutorialEvent(EVENT_TUT_STARTED, id);
    co_await chain->Run();

    SetTeaching(false);
    LogTutorialEvent(EVENT_TUT_FINISHED, id);
    // The manager stays busy until the chain has called Stop or is gone, which is why each lesson
    // must end with Stop.
    co_await Until([chain] { return !chain || chain->Stopped(); });

    // This must be cleared before AutoRunTutorials below, as TriggerTutorial starts nothing while
    // it is set.
    m_Running = false;
    // Stop can cut a step off in the middle of a wait, before the step clears this itself.
    waiting = false;
    onTutorialCompleted.Raise(id);
    AutoRunTutorials(kNextDelay);
}

void TutorialsManager::SetTeaching(bool teaching) {
    m_Teaching = teaching;
    const Ref<GameData> data = GameData::Instance();
    if (!data) return;
    if (teaching) {
        // What was earned before the lesson is written; nothing is while it runs.
        data->Save(false);
        data->EnableAutoSave(false);
    } else {
        // Saving is switched back on first, then what the lesson changed is written at once.
        data->EnableAutoSave(true);
        data->Save(false);
    }
}

void TutorialsManager::FocusTo(Ref<RectTransform> target) {
    // The mask is aimed before it is shown, so it does not appear around the previous target.
    m_HoledLayerMask->FocusToTargetImmediately(std::move(target), true);
    m_HoledLayerMask->Active(true);
}

void TutorialsManager::FocusTo(const SpriteRenderer& target) {
    // A sprite lies in the world, not on the canvas, so the mask also gets the canvas's rectangle
    // and the camera.
    m_HoledLayerMask->FocusToTargetImmediately(target, m_TutorialCanvas->Owner().GetComponent<RectTransform>(),
                                               Camera::Main());
    m_HoledLayerMask->Active(true);
}

void TutorialsManager::ActiveFocus(bool active) {
    m_HoledLayerMask->Active(active);
}

}  // namespace BW
