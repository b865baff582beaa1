#include <cstdlib>
#include <ctime>

#include "bench/BusyBattle.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace Bench::Game {
namespace {

/// Ten seconds of play.
constexpr int kFrames = 600;

void ReportFrames(benchmark::State& state, const List<double>& frames) {
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["longest_ms"] = Percentile(frames, 1);
}

/// The processor time of all the process's threads so far, in milliseconds: a software driver draws on many.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

/// A frame of the busy battle: play, abilities, effects and the heads-up display, without drawing.
void Simulate(benchmark::State& state) {
    Session session;
    BusyBattle battle(session, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    List<double> frames;
    for (auto _ : state) {
        battle.Refill();
        const double milliseconds = session.TimedFrame();
        frames.push_back(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    ReportFrames(state, frames);
    state.counters["enemies"] = battle.Enemies();
    state.counters["shots"] = battle.Shots();
    Session::ReportFaults(state);
}

/// Drawing that frame off screen, on whatever GL the machine has. The play in between is not timed.
void Draw(benchmark::State& state) {
    Session session;
    BusyBattle battle(session, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Window window({.headless = true});
    List<double> frames, processorTimes;
    for (auto _ : state) {
        battle.Refill();
        session.Driver().Step();
        const double processorStart = ProcessMilliseconds();
        const double milliseconds = Milliseconds([&] {
            Renderer::DrawFrame();
            window.Present();
        });
        processorTimes.push_back(ProcessMilliseconds() - processorStart);
        frames.push_back(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    ReportFrames(state, frames);
    state.counters["cpu_ms"] = Percentile(processorTimes, 0.5);
    // One more frame, untimed, to look at and to compare with another build's.
    if (const char* file = std::getenv("BRIMWALD_BENCH_PNG")) {
        Renderer::DrawFrame();
        window.Capture().SavePng(file);
    }
    state.counters["draws"] = Renderer::Counters().draws;
    state.counters["triangles"] = Renderer::Counters().triangles;
    state.counters["enemies"] = battle.Enemies();
    state.counters["shots"] = battle.Shots();
    Session::ReportFaults(state);
}

BENCHMARK(Simulate)
    ->Name("Battle/Simulate")
    ->Args({40, 300})
    ->Args({160, 1200})
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(Draw)
    ->Name("Battle/Draw")
    ->Args({40, 300})
    ->Iterations(kFrames / 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench::Game
