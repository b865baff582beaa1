#include "bench/Game.h"

#include <fstream>

#include "battle/flow/Battle.h"
#include "engine/Runtime.h"
#include "engine/core/Faults.h"
#include "engine/platform/Input.h"
#include "engine/scene/Screen.h"
#include "pilot/Career.h"

namespace Bench::Game {

namespace {

/// The size of a tall phone, which the drawing figures are for.
constexpr Vec2i kScreen{540, 1170};

/// A field of /proc/self/status, in megabytes.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace

double Percentile(List<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto index = static_cast<int>(std::lround(share * (samples.Count() - 1)));
    return samples[index];
}

Session::Session() {
    Screen::Resize(kScreen);
    m_Pilot.Launch();
    // A player of level 20 who has won the first maps, with shadows on and post-processing off.
    Run("until scene SceneBattle \n option level_20 \n until scene SceneHome \n wait 1 \n"
        "option postProcessing off \n option battleShadow on");
}

Session::~Session() {
    Runtime::Quit();
}

void Session::Run(std::string_view script) {
    m_Pilot.Run(script);
}

void Session::ReadyHome() {
    // The popups come in turn, after the scene has settled.
    m_Pilot.Wait(2);
    ClearHome(m_Pilot);
}

void Session::EnterBattle() {
    ReadyHome();
    Run("tap ScreenCampaign/Main/Room/Play \n until scene SceneBattle");
    m_Pilot.Until([] { return Battle::Instance() && Battle::Instance()->IsRunning(); }, "fight");
}

void Session::OpenPause() {
    // A power-up picked by itself hides the pause button for a moment and lets a tap in its fade go unheard, so the
    // button is pressed until the pause is up.
    constexpr int kTries = 10;
    for (int tries = 0; tries < kTries; ++tries) {
        m_Pilot.Until([] { return Pilot::TouchPoint("BtnPause").has_value(); }, "free pause button");
        Run("tap BtnPause \n wait 1");
        if (Pilot::TouchPoint("PanelPause/BtnMainMenu")) return;
    }
    throw PilotError("the pause does not open");
}

double Session::TimedTap(std::string_view object) {
    const std::optional<Vec2> point = Pilot::TouchPoint(object);
    if (!point) throw PilotError(fmt::format("{} cannot be tapped", object));
    Input::PressTouch(0, *point);
    double longest = TimedFrame();
    Input::ReleaseTouch(0, *point);
    longest = std::max(longest, TimedFrame());
    return std::max(longest, TimedFrame());
}

double Session::TimedFrame() {
    return Milliseconds([this] { m_Pilot.Step(); });
}

bool Session::ReportFaults(benchmark::State& state) {
    if (Faults::Count() == 0) return false;
    state.SkipWithError(Faults::Take().front().c_str());
    return true;
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

}  // namespace Bench::Game
