/*
 * Scans the scene's graphs and finds them by name; the scan count lets agents see that their paths
 * are out of date.
 */
#include "engine/navigation/Pathfinder.h"

#include "engine/scene/Singleton.h"

namespace Engine {

REGISTER_COMPONENT(Pathfinder);

void Pathfinder::Describe(Fields<Pathfinder>& fields) {
    fields.Add("graphs", &Pathfinder::m_Graphs);
}

Ref<Pathfinder> Pathfinder::Active() {
    return Singleton<Pathfinder>::Get();
}

void Pathfinder::OnEnable() {
    Singleton<Pathfinder>::Set(this);
}

void Pathfinder::OnStart() {
    // One unscanned graph is enough to rescan them all. Without graphs nothing is scanned, and the
    // count stays.
    if (!std::ranges::all_of(m_Graphs, &GridGraph::IsScanned)) Scan();
}

const GridGraph* Pathfinder::FindGraph(std::string_view name) const {
    for (const GridGraph& graph : m_Graphs) {
        if (name.empty() || graph.Name() == name) return &graph;
    }
    return nullptr;
}

void Pathfinder::Scan() {
    for (GridGraph& graph : m_Graphs) graph.Scan();
    ++m_ScanCount;
}

}  // namespace Engine
