/*
 * Runs the engine in fixed steps inside a test, from construction to shutdown, and can restart it
 * midway. Each run collects log lines, and faults left at the end become test failures.
 */
#include "support/EngineTest.h"

#include "engine/Runtime.h"

namespace Engine {

EngineTest::EngineTest() {
    BeginRun();
}

EngineTest::~EngineTest() {
    // Shutting down first means that faults raised by the shutdown are reported too.
    Runtime::Shutdown();
    for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "Fault: " << fault;
}

void EngineTest::BeginRun() {
    Log::SetEcho(false);
    // Lines are not cleared here, so they add up over restarts.
    Log::OnLine().Add([this](LogLevel, std::string_view line) { m_LogLines.emplace_back(line); });
}

void EngineTest::Restart() {
    Runtime::Shutdown();
    BeginRun();
}

void EngineTest::QuitAndRestart() {
    Runtime::Quit();
    BeginRun();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(Math::RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const Function<bool()>& condition, float seconds) {
    // The condition is checked before each frame, so one that already holds costs no time. It is
    // called once more at the end and must tolerate that.
    for (int left = Math::RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

Ref<SceneObject> EngineTest::Spawn(std::string json, Ref<SceneObject> parent) {
    // The counter gives each spawn its own path, such as Test/Spawned1, so no template replaces an
    // earlier one.
    const std::string path = fmt::format("Test/Spawned{}", ++m_SpawnCount);
    Assets::Put(path, std::move(json));
    return Clone(Templates::Require(path), parent);
}

}  // namespace Engine
