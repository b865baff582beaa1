#pragma once

#include "screens/battle/results/PanelGameOver.h"

namespace Engine {
class Material;
}

namespace BW::UI {

/// The results of a won battle: up to three stars by the hero's deaths, and a bonus for an advert.
class PanelVictory final : public PanelGameOver {
public:
    static void Describe(Fields<PanelVictory>& fields);

    /// 3 without a death, 2 with one or two, 1 with more.
    static int EarnedStars(int deaths);

    void Refresh() override;
    bool IsWin() const override { return true; }

    void BtnClaimBonus_Pressed();

protected:
    void OnStart() override;
    void BeforeRewardsShow() override;
    void AfterRewardsShow() override;

private:
    List<Ref<Image>> m_ImgStars;
    Ref<Button> m_BtnClaimBonus;
    Ref<RectTransform> m_BonusRewardsContainer;
    Asset<Material> m_GreyScaleMat;
};

}  // namespace BW::UI
