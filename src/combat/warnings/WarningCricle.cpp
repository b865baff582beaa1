/*
 * Plays a one-second warning clip at a speed that stretches it to the wanted duration, and reports
 * its end through the clip's events.
 */
#include "combat/warnings/WarningCricle.h"

#include "engine/animation/Animator.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(WarningCricle);

void WarningCricle::Describe(Fields<WarningCricle>& fields) {
    fields.Add("warningAnimator", &WarningCricle::warningAnimator);
    fields.Method("Callback", &WarningCricle::Callback);
}

void WarningCricle::Play(float duration, float size) {
    // A duration of 2 gives a speed of 0.5. It is kept in a field so that Run() can restore it
    // after a pause.
    speed = 1 / duration;
    finished = false;
    warningAnimator->Rebind();
    warningAnimator->Owner().SetLocalScale(Vec3(size));
    Run(true);
}

void WarningCricle::Run(bool run) {
    warningAnimator->SetSpeed(run ? speed : 0);
}

void WarningCricle::Callback(const std::string& event) {
    // Set before onFinished, so that a listener may call Play() again without its reset being
    // overwritten.
    finished = true;
    if (event == "finished") onFinished();
}

}  // namespace BW::GamePlay
