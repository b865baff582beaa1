/*
 * Measures the frame rate and, on request, times a run whose last, lowest and highest rates go to
 * a callback. StartBenchmark sets up the run and enables the component; OnUpdate then waits out
 * the delay, counts the duration down and feeds the frame counter.
 */
#include "framework/meters/Benchmark.h"

#include "engine/scene/Singleton.h"

namespace Orvik::Common {

REGISTER_COMPONENT(Benchmark);

Ref<Benchmark> Benchmark::Instance() {
    if (!Singleton<Benchmark>::GetOrFind()) {
        const Ref<Benchmark> meter = SceneObject::Create("Benchmark")->AddComponent<Benchmark>();
        meter->autoDeactive = false;
        Singleton<Benchmark>::Set(meter);
    }
    return Singleton<Benchmark>::Get();
}

void Benchmark::StartBenchmark(float duration, Callback onFinished, float delayStart) {
    minFps = 0;
    maxFps = 0;
    m_OnFinishedBenchmark = std::move(onFinished);
    m_DelayStart = delayStart;
    m_DelayWait = 0;
    m_BenchmarkDuration = duration;
    SetEnabled(true);
}

void Benchmark::OnStart() {
    Singleton<Benchmark>::Claim(*this);
}

void Benchmark::OnUpdate() {
    if (m_BenchmarkDuration > 0) {
        m_DelayWait += Time::Delta();
        // Leaves before CountFrame, so frames spent in the delay touch no rate.
        if (m_DelayWait < m_DelayStart) return;
        m_BenchmarkDuration -= Time::Delta();
        if (m_BenchmarkDuration <= 0) m_OnFinishedBenchmark(fps, minFps, maxFps);
    } else if (autoDeactive) {
        SetEnabled(false);
    }
    CountFrame();
}

void Benchmark::CountFrame() {
    m_Counter.Update(Time::Delta());
    if (!m_Counter.updated) return;

    fps = m_Counter.fps;
    const int capped = std::min(fps, Time::TargetFrameRate());
    if (fps > maxFps) maxFps = capped;
    // 0 stands for no minimum yet, so the first window to close sets one; 144 frames against a
    // target of 60 store 60.
    if (fps < minFps || minFps == 0) minFps = capped;
}

}  // namespace Orvik::Common
