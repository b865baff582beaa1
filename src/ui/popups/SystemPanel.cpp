/*
 * Runs the overlay that serves all screens. OnUpdate turns raw touches into clicks on two hidden
 * buttons, and OnHiddenTap checks those against m_Triggers to unlock the debug console. Messages
 * wait in m_MessageQueue, whose front entry stays there while on screen; OnMessageHidden drops it
 * and shows the next. LoadScene feeds a loading popup until the scene is ready.
 */
#include "ui/popups/SystemPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Input.h"
#include "engine/scene/Singleton.h"
#include "framework/debug/Debug.h"
#include "framework/debug/DevSetting.h"
#include "framework/meters/Benchmark.h"
#include "framework/scene/SceneLoader.h"
#include "framework/waits/WaitUtil.h"
#include "ui/popups/PopupLoading.h"
#include "ui/widgets/ImageWithText.h"

namespace BW::UI {

REGISTER_COMPONENT(SystemPanel);

void SystemPanel::Describe(Fields<SystemPanel>& fields) {
    fields.Base<PanelController>();
    fields.Add("mMessagePopup", &SystemPanel::mMessagePopup);
    fields.Add("mLoadingPopup", &SystemPanel::mLoadingPopup);
    fields.Add("m_IwtFPS", &SystemPanel::m_IwtFPS);
    fields.Add("m_BtnTrigger1", &SystemPanel::m_BtnTrigger1);
    fields.Add("m_BtnTrigger2", &SystemPanel::m_BtnTrigger2);
    fields.Add("m_Processing", &SystemPanel::m_Processing);
    fields.Add("m_Triggers", &SystemPanel::m_Triggers);
}

Ref<SystemPanel> SystemPanel::Instance() {
    return Singleton<SystemPanel>::GetOrFind();
}

void SystemPanel::OnCreate() {
    PanelController::OnCreate();
    Singleton<SystemPanel>::Claim(*this);
    SetEnabled(true);
}

void SystemPanel::OnStart() {
    m_BtnTrigger1->onClick.Add(this, [this] { OnHiddenTap(0); });
    m_BtnTrigger2->onClick.Add(this, [this] { OnHiddenTap(1); });
}

void SystemPanel::OnUpdate() {
    // A tap is a finger that comes down and lifts over the same button, as the canvas itself would have it.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            const int button = DebugConsole::IsOpen() ? -1 : HiddenButtonAt(touch.position);
            if (button >= 0) m_HiddenPresses[touch.id] = button;
        } else if (touch.IsLifted()) {
            const int* pressed = m_HiddenPresses.Find(touch.id);
            const int button = pressed ? *pressed : -1;
            // Forgotten however the touch ended, so a later finger with the same id starts afresh.
            // The button was copied out above because the pointer does not outlive the removal.
            m_HiddenPresses.Remove(touch.id);
            if (button < 0 || touch.phase != TouchPhase::Ended || HiddenButtonAt(touch.position) != button) continue;
            (button == 0 ? m_BtnTrigger1 : m_BtnTrigger2)->onClick.Raise();
        }
    }
}

// Where the two overlap, the first button wins. Inactive buttons hold nothing, so taps stop
// counting once the unlock has switched both off.
int SystemPanel::HiddenButtonAt(Vec2 pixel) const {
    const auto holds = [pixel](const Ref<Button>& button) {
        return button->IsActiveAndEnabled() && button->Rect().ContainsScreenPoint(pixel);
    };
    return holds(m_BtnTrigger1) ? 0 : holds(m_BtnTrigger2) ? 1 : -1;
}

Routine SystemPanel::IEShowFrameRate() {
    // The first pass runs at once and later ones a second apart, so a change of the setting shows
    // within about a second.
    for (;; co_await Seconds(1)) {
        m_IwtFPS->Owner().SetActive(DevSetting::ShowFPS());
        if (DevSetting::ShowFPS()) m_IwtFPS->SetText(ToText(Benchmark::Instance()->fps));
    }
}

void SystemPanel::OnHiddenTap(int button) {
    if (m_TriggerIndex >= m_Triggers.Count()) return;
    // Even steps expect the first button, odd steps the second. With triggers 3 and 2, three taps
    // on the first log 1:0, and two on the second then unlock. A wrong tap restarts the sequence
    // and is not itself counted, so a fourth tap on the first button loses all progress. Entries
    // must be at least 1, as the count is compared after it is raised.
    if (button != m_TriggerIndex % 2) {
        m_TriggerIndex = m_TriggersVal = 0;
    } else if (++m_TriggersVal == m_Triggers[m_TriggerIndex]) {
        ++m_TriggerIndex;
        m_TriggersVal = 0;
    }
    if (m_TriggerIndex < m_Triggers.Count()) return Debug::Log(Format("{0}:{1}", m_TriggerIndex, m_TriggersVal));

    Debug::Log("Ready");
    DebugConsole::Init();
    m_BtnTrigger1->Owner().SetActive(false);
    m_BtnTrigger2->Owner().SetActive(false);
}

void SystemPanel::ShowMessagePopup(Shared<MessagePopup::Message> message) {
    if (m_MessageQueue.Contains(message)) return;
    m_MessageQueue.push_back(std::move(message));

    // For one frame after it has hidden, the popup still owes its report.
    const Ref<MessagePopup> popup = GetCachedPanel(mMessagePopup);
    // While OnMessageHidden is still subscribed, the front entry is the message just closed, and
    // showing it now would open it a second time.
    const bool busy =
        popup && (popup->Displayed() || popup->onDidHide.Contains(Bind(this, &SystemPanel::OnMessageHidden)));
    if (!busy) ShowFirstMessage();
}

void SystemPanel::ShowFirstMessage() {
    const Ref<MessagePopup> popup = PushPanelToTop(mMessagePopup);
    popup->InitMessage(m_MessageQueue.front());
    popup->onDidHide.Add(this, &SystemPanel::OnMessageHidden);
}

void SystemPanel::OnMessageHidden() {
    // Unsubscribing marks the popup as free for ShowMessagePopup and keeps ShowFirstMessage from
    // adding a second handler. The finished entry goes next, so that the front is the message to
    // show.
    GetCachedPanel(mMessagePopup)->onDidHide.Remove(this, &SystemPanel::OnMessageHidden);
    m_MessageQueue.RemoveAt(0);
    if (!m_MessageQueue.empty()) ShowFirstMessage();
}

void SystemPanel::LoadScene(const std::string& sceneName) {
    const Ref<PopupLoading> popup = PushPanelToTop(mLoadingPopup);
    popup->Lock(true);
    // Cleared so that a completion arriving before LoadSceneAsync has returned finds null, not the
    // operation of an earlier load.
    m_SceneLoadOperator = nullptr;

    // Progress runs from 0 to 1 and the bar to 100, so 0.25 shows as 25.
    const auto onProgress = [popup](float progress) { popup->UpdateLoadingBar(progress * 100); };
    const auto onCompleted = [this, popup] {
        if (m_SceneLoadOperator) m_SceneLoadOperator->allowActivation = true;
        popup->Lock(false);
        popup->UpdateLoadingBar(100);
        StartRoutine(IECloseOnceShown(popup));
    };
    m_SceneLoadOperator =
        SceneLoader::LoadSceneAsync(sceneName, false, false, Bind(popup, onProgress), Bind(this, onCompleted));
}

/// A panel that is still fading in refuses to close, and a load can be quicker than the fade.
Routine SystemPanel::IECloseOnceShown(Ref<PanelController> popup) {
    co_await While([popup] { return popup->Transiting(); });
    popup->Back();
}

void SystemPanel::Processing(bool busy, float timeout) {
    m_Processing->SetActive(busy);
    // With a time-out of 0 or less this call starts no timer, and the caller has to hide the
    // indicator.
    if (busy && timeout > 0) WaitUtil::Start(timeout, Bind(this, [this](float) { m_Processing->SetActive(false); }));
}

}  // namespace BW::UI
