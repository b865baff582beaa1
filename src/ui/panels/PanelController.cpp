/*
 * Runs a panel's show and hide sequences as routines, with flags that tell which of them is under
 * way. Show and Hide check the flags and start a routine, which raises events, calls the hooks,
 * plays the optional effects and switches the object. Back does not hide the panel itself but goes
 * through the parent stack, which decides what to pop and then calls Hide.
 */
#include "ui/panels/PanelController.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"

namespace Orvik::Pattern::UI {

REGISTER_COMPONENT(PanelController);

namespace {

/// Seconds that a use-once panel outlives its hide sequence.
constexpr float kUseOnceLinger = 0.1f;

}  // namespace

void PanelController::Describe(Fields<PanelController>& fields) {
    fields.Add("useOnce", &PanelController::useOnce);
    fields.Add("enableFXTransition", &PanelController::enableFXTransition);
    fields.Add("nested", &PanelController::nested);
    fields.Add("btnBack", &PanelController::btnBack);
}

void PanelController::OnValidate() {
    if (nested) GetCanvas();
}

void PanelController::OnCreate() {
    PanelStack::OnCreate();
    if (btnBack) btnBack->onClick.Add(this, &PanelController::BtnBack_Pressed);
}

CanvasGroup& PanelController::GetCanvasGroup() {
    return *Owner().GetOrAddComponent<CanvasGroup>();
}

Canvas& PanelController::GetCanvas() {
    return *Owner().GetOrAddComponent<Canvas>();
}

bool PanelController::CanPop() const {
    const auto isHeld = [](Ref<const PanelController> panel) { return panel->IsLock() || panel->Transiting(); };
    return !isHeld(this) && std::ranges::none_of(panelStack, isHeld);
}

void PanelController::Back() {
    if (ParentPanel()) {
        // The parent follows its own chain of front panels, so the one that closes need not be the
        // one whose button was pressed.
        ParentPanel()->PopChildrenThenParent();
    } else if (TopPanel()) {
        TopPanel()->Back();
    }
}

void PanelController::LockWhileTransiting() {
    if (enableFXTransition) GetCanvasGroup().SetInteractable(!Transiting());
}

void PanelController::Show(Action<> afterShowing) {
    if (!Displayed()) StartLastingRoutine(IEShow(std::move(afterShowing)));
}

void PanelController::Hide(Action<> afterHiding) {
    // mShowed rises only after the show effect, so a Hide during that effect is dropped.
    if (mShowed && !mIsHiding) StartLastingRoutine(IEHide(std::move(afterHiding)));
}

Routine PanelController::IEShow(Action<> afterShowing) {
    mIsShowing = true;
    onWillShow.Raise();
    BeforeShowing();
    // Reads Transiting, so it must follow the change of mIsShowing.
    LockWhileTransiting();
    Owner().SetAsLastSibling();
    SetActivePanel(true);

    if (enableFXTransition) co_await IE_ShowFX();
    mShowed = true;
    mIsShowing = false;
    co_await NextFrame();

    LockWhileTransiting();
    AfterShowing();
    afterShowing();
    onDidShow.Raise();
}

Routine PanelController::IEHide(Action<> afterHiding) {
    mIsHiding = true;
    onWillHide.Raise();
    BeforeHiding();
    LockWhileTransiting();
    co_await IEHideSubPanels();
    PopAllPanels();

    if (enableFXTransition) co_await IE_HideFX();
    // Both flags fall before the object goes inactive, because OnDisable calls
    // LockWhileTransiting, which reads them.
    mIsHiding = false;
    mShowed = false;
    SetActivePanel(false);
    co_await NextFrame();

    LockWhileTransiting();
    AfterHiding();
    // The delay keeps the object alive while the callback and onDidHide below run.
    if (useOnce) Owner().Destroy(kUseOnceLinger);
    afterHiding();
    onDidHide.Raise();
}

Routine PanelController::IEHideSubPanels() {
    while (const Ref<PanelController> subPanel = TopPanel()) {
        // Taken off directly, without CanPop, so a locked sub-panel does not hold up its parent's
        // hiding.
        panelStack.pop_back();
        subPanel->Hide();
        // Sub-panels start hiding one frame apart, and only the last is waited for until it has
        // hidden. The null check ends the wait if it is destroyed first.
        co_await (TopPanel() ? NextFrame() : While([subPanel] { return subPanel && subPanel->mShowed; }));
    }
}

}  // namespace Orvik::Pattern::UI
