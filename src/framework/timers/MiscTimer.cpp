#include "framework/timers/MiscTimer.h"

namespace Orvik::Common {

void MiscTimer::Start(float targetTime) {
    m_State = targetTime > 0 ? State::Running : State::Finished;
    if (!IsRunning()) return;
    m_ElapsedTime = 0;
    timeTarget = targetTime;
}

void MiscTimer::Update(float deltaTime) {
    if (!IsRunning()) return;
    m_ElapsedTime += deltaTime;
    if (m_ElapsedTime > timeTarget) Finish();
}

void MiscTimer::Finish() {
    m_State = State::Finished;
    m_ElapsedTime = timeTarget;
    onFinished();
}

void MiscTimer::Stop() {
    m_State = State::Idle;
    m_ElapsedTime = 0;
}

}  // namespace Orvik::Common
