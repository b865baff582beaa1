/*
 * Gathers the enabled layouts, outermost first, and hands them to Run, which fits and arranges
 * them.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/render/Roster.h"

namespace Engine {

namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

void Layout::SettleAll() {
    std::vector<std::pair<int, Ref<Layout>>> byDepth;
    for (const Ref<Layout>& layout : Roster<Layout>()) byDepth.emplace_back(DepthOf(layout->Owner()), layout);
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });

    List<Ref<Layout>> layouts;
    for (const auto& [depth, layout] : byDepth) layouts.push_back(layout);
    Run(layouts);
}

// Run needs parents before their children; here that order is left to GetComponentsInChildren,
// with no sort.
void Layout::Settle(const SceneObject& root) {
    List<Ref<Layout>> layouts = root.GetComponentsInChildren<Layout>(Inactive::Skip);
    layouts.RemoveIf([](const Ref<Layout>& layout) { return !layout->IsEnabled(); });
    Run(layouts);
}

void Layout::Run(const List<Ref<Layout>>& outermostFirst) {
    // The x axis is finished before y starts, since a height may hang on a width, as a grid's row
    // count does. Fitting goes backwards through the list, so that a parent measures children
    // already fitted.
    for (const Axis axis : {kAxisX, kAxisY}) {
        for (int i = outermostFirst.Count() - 1; i >= 0; --i) outermostFirst[i]->Fit(axis);
        for (const Ref<Layout>& layout : outermostFirst) layout->Arrange(axis);
    }
}

void Layout::OnEnable() {
    Roster<Layout>().push_back(this);
}

void Layout::OnDisable() {
    Roster<Layout>().Remove(this);
}

}  // namespace Engine
