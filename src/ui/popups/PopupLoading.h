#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Orvik::Components {
class ProgressBar;
}

namespace BW::UI {

/// A progress bar to show while something loads.
class PopupLoading final : public TesselonPanel {
public:
    static void Describe(Fields<PopupLoading>& fields);

    void Init() override;

    /// Also makes the bar show a percentage.
    void InitLoadingBar(float maxValue);
    void UpdateLoadingBar(float value, float maxValue);
    void UpdateLoadingBar(float value);

private:
    Ref<ProgressBar> mLoadingBar;
};

}  // namespace BW::UI
