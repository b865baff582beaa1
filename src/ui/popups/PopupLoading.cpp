/*
 * Drives a progress bar that Init resets to 0 of 100, the range in which SystemPanel::LoadScene
 * reports.
 */
#include "ui/popups/PopupLoading.h"

#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupLoading);

void PopupLoading::Describe(Fields<PopupLoading>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("mLoadingBar", &PopupLoading::mLoadingBar);
}

void PopupLoading::Init() {
    TesselonPanel::Init();
    mLoadingBar->SetValue(0);
    mLoadingBar->SetMax(100);
    mLoadingBar->isTimeCountdown = false;
}

void PopupLoading::InitLoadingBar(float maxValue) {
    mLoadingBar->SetMax(maxValue);
    mLoadingBar->isPercent = true;
}

// Sets the maximum before the value, so that the value is never paired with the maximum of an
// earlier call.
void PopupLoading::UpdateLoadingBar(float value, float maxValue) {
    mLoadingBar->SetMax(maxValue);
    mLoadingBar->SetValue(value);
}

void PopupLoading::UpdateLoadingBar(float value) {
    mLoadingBar->SetValue(value);
}

}  // namespace BW::UI
