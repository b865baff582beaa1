#include "devtools/scenes/TestAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "framework/waits/CoroutineMediator.h"

namespace BW::DevTools {

REGISTER_COMPONENT(TestAnimator);

namespace {

/// The states drawn, the last excluded.
constexpr int kFirstState = 1;
constexpr int kStateEnd = 5;
constexpr float kShortestStay = 1;
constexpr float kLongestStay = 3;

}  // namespace

void TestAnimator::Describe(Fields<TestAnimator>& fields) {
    fields.Add("animator", &TestAnimator::animator);
    fields.Add("prevState", &TestAnimator::prevState);
}

// On the scene's second runner, so that it outlives a deactivation; it ends with this component.
void TestAnimator::OnEnable() {
    CoroutineMediatorForScene::Instance()->StartLastingRoutine(IEAnimate());
}

Routine TestAnimator::IEAnimate() {
    for (;;) {
        const int state = Random::Cosmetic().Range(kFirstState, kStateEnd);
        if (state != prevState) {
            animator->SetInteger("State", 0);
            co_await NextFrame();
            animator->SetInteger("State", state);
        }
        co_await Seconds(Random::Cosmetic().Range(kShortestStay, kLongestStay));
    }
}

}  // namespace BW::DevTools
