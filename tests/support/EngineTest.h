#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/Templates.h"

namespace Engine {

/// A fresh run of the engine, stepped by hand. The test fails on any fault that it does not take.
class EngineTest : public testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);

    /// Runs frames until the condition holds; false if it still does not after that long.
    static bool RunUntil(const Function<bool()>& condition, float seconds = 10);

    ~EngineTest() override;

protected:
    EngineTest();

    /// Ends the run as a killed process would, and begins the next.
    void Restart();

    /// Ends the run as a player would, with the quit hooks, and begins the next.
    void QuitAndRestart();

    /// Clones a template that is given as text.
    Ref<SceneObject> Spawn(std::string json, Ref<SceneObject> parent = nullptr);

    template <class T>
    Ref<T> Spawn(std::string json, Ref<SceneObject> parent = nullptr) {
        return Spawn(std::move(json), parent)->GetComponentInChildren<T>();
    }

    /// Virtual clocks and an empty data folder, which outlast restarts.
    SimulatedDevice m_Device;

    /// All that went to the engine's log.
    List<std::string> m_LogLines;

private:
    void BeginRun();

    int m_SpawnCount = 0;
};

}  // namespace Engine
