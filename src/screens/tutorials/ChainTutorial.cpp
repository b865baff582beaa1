#include "screens/tutorials/ChainTutorial.h"

#include "data/GameData.h"
#include "data/progress/TutorialsGroup.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Input.h"
#include "screens/tutorials/PanelTutorial.h"
#include "screens/tutorials/TutorialsManager.h"

namespace BW {

namespace {

/// Real seconds in which a new dialog takes no tap, so that the tap that led to it does not close it.
constexpr float kDialogGuard = 0.5f;

}  // namespace

void ChainTutorial::Describe(Fields<ChainTutorial>& fields) {
    fields.Add("m_Id", &ChainTutorial::m_Id);
}

void ChainTutorial::OnValidate() {
    Owner().SetName(EnumName(m_Id));
}

Ref<TutorialsManager> ChainTutorial::TutorialsMgr() {
    return TutorialsManager::Instance();
}

void ChainTutorial::Stop(bool finished) {
    if (finished) GameData::Instance()->TutorialsGroup().Finish(m_Id);
    m_Stopped = true;
    m_Process.Stop();
}

bool ChainTutorial::ValidateCondition() {
    return !GameData::Instance()->TutorialsGroup().IsFinished(m_Id);
}

RoutineHandle ChainTutorial::Run() {
    m_Process = StartRoutine(IEProcess());
    return m_Process;
}

Routine ChainTutorial::IEWaitForTap() {
    TutorialsMgr()->waiting = true;
    co_await Until([] { return Input::PointerDown(); });
    TutorialsMgr()->waiting = false;
}

Routine ChainTutorial::IEWaitFor(float duration, bool lockControl) {
    if (lockControl) TutorialsMgr()->waiting = true;
    while (duration > 0) {
        co_await NextFrame();
        duration -= Time::UnscaledDelta();
    }
    if (lockControl) TutorialsMgr()->waiting = false;
}

Routine ChainTutorial::IEWaitFor(Function<bool()> condition, bool lockControl) {
    if (lockControl) TutorialsMgr()->waiting = true;
    co_await Until(std::move(condition));
    if (lockControl) TutorialsMgr()->waiting = false;
}

Routine ChainTutorial::IEShowDialog(std::string message, PanelDialog::Spot spot, bool requireTapToExit) {
    const Ref<PanelTutorial> panel = TutorialsMgr()->GetPanelTutorial();
    const auto dialog = [panel] { return panel->GetCachedPanel(panel->Dialog()); };
    if (dialog()->Displayed()) {
        HideDialog();
        co_await While([dialog] { return dialog()->Displayed(); });
    }

    panel->ShowPanelDialog(std::move(message), spot);
    TutorialsMgr()->waiting = true;
    for (float guard = kDialogGuard; guard > 0;) {
        guard -= Time::UnscaledDelta();
        if (guard > 0) co_await NextFrame();
    }
    // After a long frame, as on coming back to the game, the guard may pass while the dialog is still on its way in;
    // and a dialog on its way refuses to be hidden, which would hold the lesson for good.
    co_await While([dialog] { return dialog()->Transiting(); });
    TutorialsMgr()->waiting = false;
    if (!requireTapToExit) co_return;

    // The tap is looked for from the next frame on: one that fell in the guard does not count.
    dialog()->ShowTapHint(true);
    TutorialsMgr()->waiting = true;
    co_await NextFrame();
    co_await Until([] { return Input::PointerDown(); });
    // Touches stay blocked while the dialog fades: a second tap would otherwise reach the screen below, and open
    // there what the lesson's next step does not expect.
    HideDialog();
    co_await While([dialog] { return dialog()->Displayed(); });
    TutorialsMgr()->waiting = false;
}

void ChainTutorial::HideDialog() {
    const Ref<PanelTutorial> panel = TutorialsMgr()->GetPanelTutorial();
    if (const Ref<PanelDialog> dialog = panel->GetCachedPanel(panel->Dialog()); dialog->Displayed()) dialog->Back();
}

}  // namespace BW
