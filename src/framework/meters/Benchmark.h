#pragma once

#include "framework/meters/FPSCounter.h"

namespace Orvik::Common {

/// The scene's frame-rate meter. A second one destroys its own object.
class Benchmark : public Component {
public:
    /// Is given the last, the lowest and the highest frame rate of a run.
    using Callback = Action<int, int, int>;

    static void Describe(Fields<Benchmark>& fields) { fields.Add("autoDeactive", &Benchmark::autoDeactive); }

    /// Where the scene has none, makes one that goes on measuring.
    static Ref<Benchmark> Instance();

    /// Times are in game seconds.
    void StartBenchmark(float duration, Callback onFinished, float delayStart = 0);

    /// Stops measuring whenever no timed run is under way.
    bool autoDeactive = true;

    /// Over the last second. 0 means not measured yet, and says nothing about the device.
    int fps = 0;

    // Since the start of the last run, and never above the target frame rate.
    int minFps = 0;
    int maxFps = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void CountFrame();

    FPSCounter m_Counter;
    Callback m_OnFinishedBenchmark;
    float m_DelayStart = 0;
    float m_DelayWait = 0;

    /// What is left of the run.
    float m_BenchmarkDuration = 0;
};

}  // namespace Orvik::Common
