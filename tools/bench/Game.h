#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/platform/SimulatedDevice.h"
#include "pilot/Pilot.h"

/// The real game, from its splash scene, on a simulated device with no display.
namespace Bench::Game {

using namespace BW;

/// How long a piece of work took, in milliseconds.
template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value below which that share of the sorted samples lies.
double Percentile(List<double> samples, double share);

/// A player of level 20 with the campaign's next map in battle.
class Session {
public:
    Session();
    ~Session();

    Pilot& Driver() { return m_Pilot; }

    /// Runs the pilot's commands, and throws when one fails.
    void Run(std::string_view script);

    /// Clears home of its popups.
    void ReadyHome();

    /// From home, into the fight of the first area.
    void EnterBattle();

    /// Pauses the battle as soon as a pick or a banner leaves the pause button free, and waits for the panel.
    void OpenPause();

    /// Steps one frame and gives how long it took.
    double TimedFrame();

    /// Taps the object as a finger would, and gives the longest of the frames that the tap takes.
    double TimedTap(std::string_view object);

    /// Faults that the game caught while the session ran; the benchmark fails on any.
    static bool ReportFaults(benchmark::State& state);

private:
    SimulatedDevice m_Device;
    Pilot m_Pilot;
};

/// The set peak of resident memory so far, in megabytes.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace Bench::Game
