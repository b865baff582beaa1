#include "framework/timers/CustomWait.h"

#include "framework/waits/CoroutineUtil.h"

namespace Orvik::Common {

void CustomWait::Run() {
    Kill();
    m_Routine = CoroutineUtil::StartCoroutine(IEWait());
}

void CustomWait::Kill() {
    CoroutineUtil::StopCoroutine(m_Routine);
    m_Running = false;
}

Routine CustomWait::IEWait() {
    m_Running = true;
    onStart();
    m_RemainTime = waitTime - offsetTime;
    while (m_Running) {
        m_RemainTime -= Time::Delta();
        if (m_RemainTime <= 0) {
            m_Running = false;
            onComplete();
            co_return;
        }
        if (breakCondition()) Kill();
        co_await NextFrame();
    }
}

}  // namespace Orvik::Common
