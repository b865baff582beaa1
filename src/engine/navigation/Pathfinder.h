#pragma once

#include "engine/navigation/GridGraph.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds a scene's graphs. It scans them at its first frame, unless that has been done.
class Pathfinder final : public Component {
public:
    static void Describe(Fields<Pathfinder>& fields);

    /// The one that was switched on last, if any.
    static Ref<Pathfinder> Active();

    List<GridGraph>& Graphs() { return m_Graphs; }

    /// The first graph for an empty name; null for an unknown one.
    const GridGraph* FindGraph(std::string_view name) const;

    /// Rescans every graph, at once. Agents notice at their next step.
    void Scan();

    /// Changes with each scan.
    int ScanCount() const { return m_ScanCount; }

    /// On the first graph.
    NearestNode Nearest(const Vec3& position) const { return m_Graphs.front().Nearest(position); }

private:
    void OnEnable() override;
    void OnStart() override;

    List<GridGraph> m_Graphs;
    int m_ScanCount = 0;
};

}  // namespace Engine
