#pragma once

#include "data/definitions/DataCollection.h"
#include "ui/panels/TesselonPanel.h"

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class AbilitySelection;

/// At the start of an endless or boss-rush run: up to three starter power-ups, each for an advert, or none.
class PanelSelectStarterAbility final : public TesselonPanel {
public:
    static void Describe(Fields<PanelSelectStarterAbility>& fields);

    using TesselonPanel::Init;

    /// After the push. The number is not used.
    void Init(int totalChance);

    void ShowSelections();
    void SelectAbility(int skillIndex);
    void SendEventTracking(int skillIndex) const;
    void BtnContinue_Pressed();

private:
    void OnStart() override;

    Routine IEShowSelections();
    void BtnCard_Pressed(int skillIndex);
    void ShowContinue();

    List<Ref<AbilitySelection>> m_SkillViews;
    Ref<JustButton> m_BtnContinue;
    Rows<PassiveAbilityDefinition> m_PassiveAbilitiesDef;

    /// Counts deals, so that a deal that ended after a newer one began is ignored.
    int m_Deal = 0;
};

}  // namespace BW::UI
