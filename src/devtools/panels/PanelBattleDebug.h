#pragma once

#include "devtools/panels/PanelDebug.h"

namespace BW::DevTools {

/// The developer panel of a battle: clears the area, swaps the hero's weapon for any visible one, and shows the
/// battle's two low-frame-rate counters.
class PanelBattleDebug final : public PanelDebug {
public:
    static void Describe(Fields<PanelBattleDebug>& fields);

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnEnable() override { RefreshThresholds(); }

    Routine IEStart();
    void RefreshThresholds();

    Ref<Label> disableLandscapeThreshold;
    Ref<Label> disableShadowThreshold;
};

}  // namespace BW::DevTools
