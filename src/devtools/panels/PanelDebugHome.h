#pragma once

#include "devtools/panels/PanelDebug.h"

namespace BW::DevTools {

/// The developer panel of the home scene: currency, the stamina state, the graphics quality level, and the saved
/// endless run and boss-rush lock.
class PanelDebugHome final : public PanelDebug {
public:
    static void Describe(Fields<PanelDebugHome>& fields);

    /// "Energy: stamina/cap/countdown".
    static std::string EnergyText();

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnEnable() override { StartRoutine(IERefreshEnergy()); }

    Routine IEStart();
    Routine IERefreshEnergy();

    Ref<Label> m_TxtEnergy;
};

}  // namespace BW::DevTools
