#pragma once

#include "battle/maps/BattleMap.h"

namespace BW::GamePlay {

/// A map that works through a list of ready-made areas, and uses none twice while others are left.
class AreaListMap : public BattleMap {
public:
    static void Describe(Fields<AreaListMap>& fields);

    Ref<AreaManager> CurrentArea() const override { return AreaAt(m_CurrentAreaIndex); }
    void DeactiveUnselectedAreas() override;

protected:
    Ref<AreaManager> AreaAt(int index) const { return index < 0 ? nullptr : m_Areas[index]; }
    List<int> UnusedAreas(bool bossArea) const;
    int Choose(const List<int>& candidates) const;

    /// Makes it the current area, and switches it on.
    void Open(int index);

    bool m_ChooseRandomArea = false;
    List<Ref<AreaManager>> m_Areas;
    List<int> m_SelectedAreas;
    int m_CurrentAreaIndex = -1;
    int m_PrevAreaIndex = -1;
};

}  // namespace BW::GamePlay
