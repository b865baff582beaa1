#pragma once

#include "ui/panels/PanelStack.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Orvik::Pattern::UI {

/// One screen, popup or sub-panel. Its show and hide sequences take at least two frames, and go on while its object
/// is inactive.
class PanelController : public PanelStack {
public:
    static void Describe(Fields<PanelController>& fields);

    /// From the start of the show sequence to the end of the hide sequence.
    bool Displayed() const { return mShowed || mIsShowing; }
    bool Transiting() const { return mIsShowing || mIsHiding; }
    bool Hiding() const { return mIsHiding; }

    /// A locked panel refuses to be popped.
    bool IsLock() const { return m_Locked; }
    void Lock(bool locked) { m_Locked = locked; }

    /// False while it, or a panel directly in its stack, is locked or transiting.
    bool CanPop() const;

    /// Added when it has none.
    CanvasGroup& GetCanvasGroup();
    Canvas& GetCanvas();

    /// Called once on each clone that a stack makes.
    virtual void Init() {}

    /// A request that does not fit the state is dropped, and its callback with it.
    virtual void Show(Action<> afterShowing = {});
    virtual void Hide(Action<> afterHiding = {});

    /// Closes the deepest open panel of its parent; a root passes the call to its front panel.
    virtual void Back();
    virtual void BtnBack_Pressed() { Back(); }

    /// It is cloned afresh for every opening, and destroyed after it hides.
    bool useOnce = false;

    /// Runs the effect routines, and shuts input out while they play.
    bool enableFXTransition = false;

    /// Has a canvas of its own.
    bool nested = true;
    Ref<Button> btnBack;

    Event<> onWillShow;
    Event<> onWillHide;
    Event<> onDidShow;
    Event<> onDidHide;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override { LockWhileTransiting(); }

    virtual void BeforeShowing() {}
    virtual Routine IE_ShowFX() { co_return; }
    virtual void AfterShowing() {}
    virtual void BeforeHiding() {}
    virtual Routine IE_HideFX() { co_return; }
    virtual void AfterHiding() {}

    virtual void SetActivePanel(bool active) { Owner().SetActive(active); }

    /// Takes input exactly while it is not transiting.
    virtual void LockWhileTransiting();

private:
    Routine IEShow(Action<> afterShowing);
    Routine IEHide(Action<> afterHiding);
    Routine IEHideSubPanels();

    bool mShowed = false;
    bool mIsShowing = false;
    bool mIsHiding = false;
    bool m_Locked = false;
};

}  // namespace Orvik::Pattern::UI
