/*
 * Tracks which area of a list is in play and which have been used. UnusedAreas gives the indices
 * that Choose picks from, and Open records the pick and switches it on, but leaves the area before
 * it on until DeactiveUnselectedAreas runs.
 */
#include "battle/maps/AreaListMap.h"

#include "battle/maps/AreaManager.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

void AreaListMap::Describe(Fields<AreaListMap>& fields) {
    fields.Add("m_ChooseRandomArea", &AreaListMap::m_ChooseRandomArea);
    fields.Add("m_Areas", &AreaListMap::m_Areas);
}

void AreaListMap::DeactiveUnselectedAreas() {
    for (int i = 0; i < m_Areas.Count(); ++i) {
        // Before the first Open the index is -1 and matches nothing, so the whole list is switched
        // off.
        if (i == m_CurrentAreaIndex) continue;
        m_Areas[i]->Owner().SetActive(false);
        m_Areas[i]->ActiveGroundTiles(false);
    }
}

List<int> AreaListMap::UnusedAreas(bool bossArea) const {
    List<int> unused;
    for (int i = 0; i < m_Areas.Count(); ++i) {
        if (m_Areas[i]->IsBossArea() == bossArea && !m_SelectedAreas.Contains(i)) unused.push_back(i);
    }
    return unused;
}

int AreaListMap::Choose(const List<int>& candidates) const {
    // The candidates must not be empty. Without chance the first one wins, which is the lowest
    // index in a list from UnusedAreas.
    return candidates[m_ChooseRandomArea ? Random::Range(0, candidates.Count()) : 0];
}

void AreaListMap::Open(int index) {
    const Ref<AreaManager> area = m_Areas[index];
    // Opening 5 after 2 leaves 2 as the previous index; the first Open leaves -1, for which AreaAt
    // gives null.
    m_PrevAreaIndex = std::exchange(m_CurrentAreaIndex, index);
    m_SelectedAreas.push_back(index);
    area->Owner().SetActive(true);
    area->ActiveGroundTiles(true);
}

}  // namespace BW::GamePlay
