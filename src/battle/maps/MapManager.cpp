/*
 * Opens areas from a fixed list, either an unused one of the wanted kind or the one at a given
 * index.
 */
#include "battle/maps/MapManager.h"

#include "battle/maps/AreaManager.h"
#include "framework/debug/Debug.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MapManager);

void MapManager::Describe(Fields<MapManager>& fields) {
    fields.Base<AreaListMap>();
    fields.Add("m_AreaTransition", &MapManager::m_AreaTransition);
}

Ref<AreaManager> MapManager::PrevArea() const {
    return m_CurrentAreaIndex > 0 ? AreaAt(m_PrevAreaIndex) : nullptr;
}

Routine MapManager::ActiveNextArea(bool bossArea, bool, std::string) {
    // The reset forgets the used areas of both kinds, so Choose has candidates again.
    if (UnusedAreas(bossArea).empty()) {
        Debug::Log("No more new area, Let reset!");
        m_SelectedAreas.clear();
    }
    Open(Choose(UnusedAreas(bossArea)));
    co_return;
}

Routine MapManager::ActiveArea(int index) {
    // With 5 areas, index 7 opens area 2. The max keeps the divisor from being 0.
    Open(index % std::max(m_Areas.Count(), 1));
    co_return;
}

}  // namespace BW::GamePlay
