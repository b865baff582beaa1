#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Pattern::UI {

class PanelController;

/// An ordered stack of panels, of which the top one is in front. Every change of the front panel is reported up
/// the chain of parents, so that a root hears of changes at any depth. Requests that do not fit are ignored.
class PanelStack : public Component {
public:
    Ref<PanelStack> ParentPanel() const { return mParentPanel; }
    Ref<PanelController> TopPanel() const;
    int StackCount() const { return panelStack.Count(); }

    /// Its place in its parent's stack, from the front: 0 is the front.
    int Index() const;

    /// The same from the bottom: 1 is the bottom.
    int PanelOrder() const;

    Ref<PanelStack> GetRootPanel();

    /// The panel in front at any depth; this stack when it is empty.
    Ref<PanelStack> GetHighestPanel();

    /// Gives the panel to show for a field. A use-once template is cloned every time; any other template is cloned
    /// once, and the clone takes its place in the field.
    template <class T>
    Ref<T> CreatePanel(Ref<T>& panel) {
        const Ref<T> instance = InstanceFor(panel).template As<T>();
        if (!panel->useOnce) panel = instance;
        return instance;
    }

    /// The live instance behind a field, whether or not that holds a use-once template.
    template <class T>
    Ref<T> GetCachedPanel(Ref<T> original) const {
        if (!original->useOnce) return original;
        return mCachedOnceUsePanels.ValueOr(original->InstanceId(), nullptr).template As<T>();
    }

    /// These two take a field, which may hold a template.
    template <class T>
    Ref<T> PushPanel(Ref<T>& panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                     bool sameTimePopAndPush = true) {
        const Ref<T> instance = CreatePanel(panel);
        PushPanel(*instance, keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return instance;
    }

    template <class T>
    Ref<T> PushPanelToTop(Ref<T>& panel) {
        const Ref<T> instance = CreatePanel(panel);
        PushPanelToTop(*instance);
        return instance;
    }

    /// Hides the front panel, which stays in the stack or leaves it, and shows this one: at the same time, or once
    /// the other has hidden. A front panel that cannot be popped is covered instead.
    virtual void PushPanel(PanelController& panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                           bool sameTimePopAndPush = true);

    /// Shows it over the front panel, which stays shown.
    virtual void PushPanelToTop(PanelController& panel);

    virtual void PopPanel(bool actionSameTime = true);
    virtual void PopAllThenPush(PanelController& panel);

    // Bulk pops. Panels that cannot be popped stay, on top of what remains.
    virtual void PopTillOneLeft();
    virtual void PopTillNoPanel(PanelController& panel);
    virtual void PopTillPanel(PanelController& panel);
    virtual void PopAllPanels();

    /// Closes the deepest panel along the chain of front panels.
    virtual void PopChildrenThenParent();

    virtual void OnAnyChildHide(PanelController& panel);
    virtual void OnAnyChildShow(PanelController& panel);

protected:
    void OnCreate() override;

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    /// Bottom first.
    List<Ref<PanelController>> panelStack;

private:
    Ref<PanelController> InstanceFor(Ref<PanelController> panel);
    void PlaceAndShow(PanelController& panel, bool keepCurrentInStack);
    void ShowUncoveredPanel();
    void PopDownTo(int count, bool showUncovered);
    int LastIndexOf(const PanelStack& panel) const;

    /// The latest clone of each use-once template, by the template's instance id.
    OrderedMap<int, Ref<PanelController>> mCachedOnceUsePanels;
    Ref<PanelStack> mParentPanel;
};

}  // namespace Orvik::Pattern::UI
