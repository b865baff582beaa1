#pragma once

#include "battle/maps/BattleMap.h"

namespace BW {
class BlockMapCreator;
}

namespace BW::GamePlay {

/// The map of the special modes: one area, whose ground is rebuilt from the next block layout for every battle area.
class MapEndlessManager : public BattleMap {
public:
    static void Describe(Fields<MapEndlessManager>& fields);

    /// There is only one area, so none is ever left behind.
    Ref<AreaManager> PrevArea() const override { return nullptr; }
    Ref<AreaManager> CurrentArea() const override { return m_AreaManager; }
    AreaTransition GetAreaTransition() const override { return AreaTransition::TeleportToNextArea; }

    /// Lays the layout after the last one built under the hero; the arguments play no part.
    Routine ActiveNextArea(bool bossArea, bool tutorial, std::string fixedArea) override;

    /// Lays the layout for that area index under the hero, wrapping round the collection.
    Routine ActiveArea(int index) override;
    void DeactiveUnselectedAreas() override {}

    Ref<BlockMapCreator> Creator() const { return m_BlockMapCreator; }

private:
    Routine IERebuild(int areaIndex);

    Ref<AreaManager> m_AreaManager;
    Ref<BlockMapCreator> m_BlockMapCreator;
};

}  // namespace BW::GamePlay
