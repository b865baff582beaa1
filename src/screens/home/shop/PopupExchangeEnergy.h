#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Orvik::Components {
class ImageWithTextTMP;
class JustButton;
}  // namespace Orvik::Components

namespace BW::UI {

/// Sells a handful of stamina for gems or for a video. What it adds may go past the regeneration cap.
class PopupExchangeEnergy final : public TesselonPanel {
public:
    static constexpr int kStamina = 5;
    static constexpr int kGemPrice = 10;

    static void Describe(Fields<PopupExchangeEnergy>& fields);

    void BtnExchange_Pressed();
    void BtnWatchAds_Pressed();

private:
    void OnStart() override;
    void GiveStamina();

    /// The gem price.
    Ref<ImageWithTextTMP> m_TwtVCoin;
    /// Every place that shows the stamina sold.
    List<Ref<ImageWithTextTMP>> m_IwtEnergy;
    Ref<JustButton> m_BtnExchange;
    Ref<JustButton> m_BtnWatchAds;
};

}  // namespace BW::UI
