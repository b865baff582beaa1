/*
 * Keeps panels in order and turns pushes and pops into Show and Hide calls on them. Pushes end in
 * PlaceAndShow; pops take a panel off the list before hiding it, so TopPanel already names the one
 * beneath. When two steps must not overlap, the second waits in the callback given to Hide.
 * OnAnyChildShow and OnAnyChildHide climb through mParentPanel until a stack has no parent.
 */
#include "ui/panels/PanelStack.h"

#include "engine/scene/Templates.h"
#include "framework/debug/Debug.h"
#include "ui/panels/PanelController.h"

namespace Orvik::Pattern::UI {

REGISTER_COMPONENT(PanelStack);

void PanelStack::OnCreate() {
    const Ref<PanelController> nearest = Owner().GetComponentInParent<PanelController>();
    // A parent already set, as by a push, is kept. The search can end at this very component,
    // which must not become its own parent.
    if (!mParentPanel && nearest != this) mParentPanel = nearest;
}

Ref<PanelController> PanelStack::TopPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back();
}

int PanelStack::LastIndexOf(const PanelStack& panel) const {
    // Searches from the front, and gives -1 for a panel that is not in the stack.
    int index = StackCount() - 1;
    while (index >= 0 && panelStack[index] != &panel) --index;
    return index;
}

int PanelStack::Index() const {
    // For the middle one of three panels PanelOrder is 2, so this gives 3 - 2 = 1. A panel missing
    // from its parent's stack has order 0 and gets the whole count, 3.
    return mParentPanel ? mParentPanel->StackCount() - PanelOrder() : 0;
}

int PanelStack::PanelOrder() const {
    return mParentPanel ? mParentPanel->LastIndexOf(*this) + 1 : 1;
}

Ref<PanelStack> PanelStack::GetRootPanel() {
    return mParentPanel ? mParentPanel->GetRootPanel() : this;
}

Ref<PanelStack> PanelStack::GetHighestPanel() {
    return TopPanel() ? TopPanel()->GetHighestPanel() : this;
}

Ref<PanelController> PanelStack::InstanceFor(Ref<PanelController> panel) {
    if (!panel->Owner().IsTemplate()) {
        if (!panel->useOnce) return panel;
        // Only warns: the scene object is then cloned like a template.
        Debug::LogWarning("Once used panel must be prefab!");
    }
    const Ref<PanelController> clone = Clone(panel, Owner());
    clone->Owner().SetActive(false);
    clone->Init();
    // Keyed by the source's id, not the clone's, because GetCachedPanel looks it up with the
    // original.
    if (panel->useOnce) mCachedOnceUsePanels[panel->InstanceId()] = clone;
    return clone;
}

void PanelStack::PushPanel(PanelController& panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    if (panel.Transiting() || (onlyInactivePanel && panel.Displayed() && panelStack.Contains(&panel))) return;

    const Ref<PanelController> covered = TopPanel();
    if (covered == &panel) return;
    // CanPop is also false during a transition, so the new panel then goes on top and
    // keepCurrentInStack has no effect.
    if (covered && !covered->CanPop()) return PushPanelToTop(panel);

    panel.mParentPanel = this;
    if (covered && covered->Displayed()) {
        // CanPop has ruled out a panel in transition, so a displayed one is fully shown here and
        // PanelController::Hide will not drop this callback. The callback places the next panel
        // only in the one-after-the-other mode; otherwise that happens below, at once.
        covered->Hide(Bind(this, [=, this, next = Ref(panel)] {
            if (!sameTimePopAndPush) PlaceAndShow(*next, keepCurrentInStack);
            OnAnyChildHide(*covered);
        }));
        if (!sameTimePopAndPush) return;
    }
    PlaceAndShow(panel, keepCurrentInStack);
}

void PanelStack::PushPanelToTop(PanelController& panel) {
    if (TopPanel() == &panel) return;
    panel.mParentPanel = this;
    PlaceAndShow(panel, true);
}

void PanelStack::PlaceAndShow(PanelController& panel, bool keepCurrentInStack) {
    // Drops the old front panel from the list only; hiding it is the caller's part.
    if (!keepCurrentInStack && !panelStack.empty()) panelStack.pop_back();
    panelStack.push_back(panel);
    panel.Show();
    OnAnyChildShow(panel);
}

void PanelStack::PopPanel(bool actionSameTime) {
    const Ref<PanelController> closed = TopPanel();
    if (!closed || !closed->CanPop()) return;
    panelStack.pop_back();

    if (closed->Displayed()) {
        closed->Hide(Bind(this, [=, this] {
            if (!actionSameTime) ShowUncoveredPanel();
            OnAnyChildHide(*closed);
        }));
        // ShowUncoveredPanel then runs from the callback, once the closed panel has hidden.
        if (!actionSameTime) return;
    }
    ShowUncoveredPanel();
}

void PanelStack::ShowUncoveredPanel() {
    const Ref<PanelController> uncovered = TopPanel();
    // A panel covered through PushPanelToTop is still displayed, so there is nothing to show or
    // report.
    if (!uncovered || uncovered->Displayed()) return;
    uncovered->Show();
    OnAnyChildShow(*uncovered);
}

void PanelStack::PopAllThenPush(PanelController& panel) {
    PopAllPanels();
    PushPanel(panel, false);
}

void PanelStack::PopTillOneLeft() {
    PopDownTo(1, true);
}

void PanelStack::PopTillNoPanel(PanelController& panel) {
    // With A, B, C and panel B the index is 1, so only A remains. PopTillPanel adds 1 to keep B as
    // well. A panel not in the stack pops nothing.
    if (const int index = LastIndexOf(panel); index >= 0) PopDownTo(index, true);
}

void PanelStack::PopTillPanel(PanelController& panel) {
    if (const int index = LastIndexOf(panel); index >= 0) PopDownTo(index + 1, true);
}

void PanelStack::PopAllPanels() {
    PopDownTo(0, false);
}

void PanelStack::PopDownTo(int count, bool showUncovered) {
    List<Ref<PanelController>> staying;
    Ref<PanelController> lastTaken;
    while (StackCount() > count) {
        lastTaken = panelStack.back();
        panelStack.pop_back();
        if (lastTaken->CanPop()) {
            lastTaken->Hide();
        } else {
            // Panels are taken from the front, so inserting at 0 restores their order. With A,
            // locked B and C popped down to 0, C and A hide and B is put back.
            staying.InsertAt(0, lastTaken);
        }
    }
    panelStack.Append(staying);

    if (showUncovered) ShowUncoveredPanel();
    // One report stands for the whole bulk pop.
    if (lastTaken) OnAnyChildHide(*lastTaken);
}

void PanelStack::PopChildrenThenParent() {
    if (!TopPanel()) return;
    if (TopPanel()->TopPanel()) {
        TopPanel()->PopChildrenThenParent();
    } else {
        // The front panel has no panels of its own, so it is the deepest and closes here.
        PopPanel(true);
    }
}

void PanelStack::OnAnyChildHide(PanelController& panel) {
    if (mParentPanel) mParentPanel->OnAnyChildHide(panel);
}

void PanelStack::OnAnyChildShow(PanelController& panel) {
    if (mParentPanel) mParentPanel->OnAnyChildShow(panel);
}

void PanelStack::Log(std::string_view message) const {
    Debug::Log(fmt::format("<color=yellow><b>[{}]</b></color>:{}", Name(), message));
}

void PanelStack::LogError(std::string_view message) const {
    Debug::LogError(fmt::format("<color=red><b>[{}]</b></color>:{}", Name(), message));
}

}  // namespace Orvik::Pattern::UI
