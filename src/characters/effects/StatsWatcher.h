#pragma once

#include "data/stats/TotalStats.h"

namespace BW::GamePlay {

/// Reports each modifier that changes on one stat sheet, whether it came alone or in a batch.
class StatsWatcher : public Object {
public:
    explicit StatsWatcher(Action<const Mod&> onChanged) : m_OnChanged(std::move(onChanged)) {}

    /// Leaves the sheet that it watched before; false when that is the same one. An empty one watches nothing.
    bool Watch(Shared<TotalStats> stats);

private:
    void OnModChanged(const Mod& mod) { m_OnChanged(mod); }
    void OnModsChanged(const List<Mod>& mods);

    Action<const Mod&> m_OnChanged;
    Shared<TotalStats> m_Stats;
};

}  // namespace BW::GamePlay
