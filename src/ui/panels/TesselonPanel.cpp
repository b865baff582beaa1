/*
 * Plays the fades of a panel by firing an animator trigger and waiting in unscaled time until the
 * state should have ended.
 */
#include "ui/panels/TesselonPanel.h"

#include "engine/animation/Animator.h"

namespace BW {

REGISTER_COMPONENT(TesselonPanel);

void TesselonPanel::Describe(Fields<TesselonPanel>& fields) {
    fields.Base<PanelController>();
    fields.Add("m_TransitionAnimator", &TesselonPanel::m_TransitionAnimator);
    fields.Add("minHideFXLength", &TesselonPanel::minHideFXLength);
}

void TesselonPanel::OnValidate() {
    PanelController::OnValidate();
    if (!m_TransitionAnimator) m_TransitionAnimator = GetComponent<Animator>();
}

void TesselonPanel::OnCreate() {
    PanelController::OnCreate();
    if (m_TransitionAnimator) m_TransitionAnimator->SetUnscaled(true);
}

Routine TesselonPanel::IEFade(std::string_view trigger, float leastSeconds) {
    // Without an animator the minimum time is not waited for either.
    if (!m_TransitionAnimator) co_return;
    m_TransitionAnimator->SetTrigger(trigger);

    // Only by the next frame has the animator entered the state, and can tell its length.
    co_await NextFrame();
    // The frame already waited is taken off the state's length: 1 second at a delta of 0.02 leaves
    // 0.98, while a minimum of 1.5 would win.
    float left = std::max(leastSeconds, m_TransitionAnimator->CurrentStateLength() - Time::UnscaledDelta());
    while (left > 0) {
        left -= Time::UnscaledDelta();
        co_await NextFrame();
    }
}

}  // namespace BW
