/*
 * Moves its two listeners from the old sheet to the new one, and hands single and batched changes
 * to the same callback.
 */
#include "characters/effects/StatsWatcher.h"

namespace BW::GamePlay {

bool StatsWatcher::Watch(Shared<TotalStats> stats) {
    if (stats == m_Stats) return false;
    if (m_Stats) {
        // Otherwise the old sheet would go on reporting.
        m_Stats->onModChanged.RemoveAll(this);
        m_Stats->onModsChanged.RemoveAll(this);
    }
    m_Stats = std::move(stats);
    if (m_Stats) {
        m_Stats->onModChanged.Add(this, &StatsWatcher::OnModChanged);
        m_Stats->onModsChanged.Add(this, &StatsWatcher::OnModsChanged);
    }
    return true;
}

void StatsWatcher::OnModsChanged(const List<Mod>& mods) {
    for (const Mod& mod : mods) m_OnChanged(mod);
}

}  // namespace BW::GamePlay
