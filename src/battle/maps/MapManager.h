#pragma once

#include "battle/maps/AreaListMap.h"

namespace BW::GamePlay {

/// A map whose areas all stand in the battle scene itself.
class MapManager : public AreaListMap {
public:
    static void Describe(Fields<MapManager>& fields);

    Ref<AreaManager> PrevArea() const override;
    AreaTransition GetAreaTransition() const override { return m_AreaTransition; }
    Routine ActiveNextArea(bool bossArea, bool tutorial, std::string fixedArea) override;
    Routine ActiveArea(int index) override;

private:
    AreaTransition m_AreaTransition = AreaTransition::JumpToNextArea;
};

}  // namespace BW::GamePlay
