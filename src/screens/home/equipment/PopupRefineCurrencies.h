#pragma once

#include "data/ids/IDs.h"
#include "ui/panels/TesselonPanel.h"

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class CurrencyInvSelect;
class CurrencyInvView;

/// Fuses five parts of one rarity into one part of the next, a fusion to a press, for the targets rare to legendary.
class PopupRefineCurrencies final : public TesselonPanel {
public:
    /// Parts it takes to make one of the next rarity.
    static constexpr int kPartsPerFusion = 5;

    static void Describe(Fields<PopupRefineCurrencies>& fields);

    /// Chooses the part to make; one outside rare to legendary only disables the fuse button.
    void SelectCurrencyPart(int currency);
    Ref<JustButton> BtnFuse() const { return m_BtnFuse; }
    void BtnFuse_Pressed();

private:
    void OnEnable() override;
    void OnStart() override;
    void DrawSelection();

    /// Holdings, and targets to choose from; item 0 of each is the template.
    List<Ref<CurrencyInvView>> m_CurrenciesView;
    List<Ref<CurrencyInvSelect>> m_CurrenciesSelect;

    /// The part used up, and the part made.
    Ref<CurrencyInvView> m_CurrencyInput;
    Ref<CurrencyInvSelect> m_CurrencyOutput;
    Ref<JustButton> m_BtnFuse;

    IDs::Currency m_Currency{};
};

}  // namespace BW::UI
