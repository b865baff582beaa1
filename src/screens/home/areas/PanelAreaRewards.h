#pragma once

#include "screens/home/areas/AreaRewardSlot.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Image;
}

namespace Orvik::Components {
class OptimizedVerticalScrollView;
}

namespace BW::UI {

class AreaRewardScrollItem;

/// The tower rewards: every map's rewarded areas and top rewards for one difficulty, in one column read from the
/// bottom up, with the first map at the bottom. It opens at the lowest area that can be claimed.
class PanelAreaRewards final : public TesselonPanel {
public:
    /// The backdrop, tinted by difficulty.
    struct Background {
        static void Describe(Fields<Background>& fields);

        Ref<Image> bgMain;
        Ref<Image> bgLeft;
        Ref<Image> bgRight;
        /// The main tint first, then the sides'.
        List<Color> normalColors;
        List<Color> hardColors;
    };

    static void Describe(Fields<PanelAreaRewards>& fields);

    using TesselonPanel::Init;
    void Init(bool pHardMode);

    /// Display index 0 is the top of the list, and so the last row.
    AreaRewardSlot GetAreaReward(int pIndex) const;

    /// The first cell, in the list's order, whose area can be claimed.
    Ref<AreaRewardScrollItem> GetClaimableStageRewardView() const;

    int RowCount() const { return m_AreaRewardSlots.Count(); }
    bool HardMode() const { return m_HardMode; }

private:
    void OnEnable() override;
    void Build(bool pHardMode);
    void Tint();
    Routine IEAutoScroll();

    Ref<OptimizedVerticalScrollView> m_ScrollView;
    Ref<AreaRewardScrollItem> m_AreaRewardViewTemplate;
    Background m_Bg;
    List<AreaRewardSlot> m_AreaRewardSlots;
    bool m_Initialized = false;
    bool m_HardMode = false;
};

}  // namespace BW::UI
