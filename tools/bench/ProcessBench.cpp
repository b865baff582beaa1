#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "bench/Game.h"

extern char** environ;

namespace Bench::Game {
namespace {

/// The pilot's program, which stands beside this one.
std::filesystem::path PilotProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brimwald-pilot";
}

/// Starts the pilot with a script on its standard input, and gives its id and the end of its output to read.
std::pair<pid_t, int> StartPilot(std::string_view script) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    for (const int end : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&actions, end);

    const std::string program = PilotProgram().string();
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    if (failed != 0) throw std::runtime_error("cannot start " + program);
    if (write(input[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
        throw std::runtime_error("cannot write to the pilot");
    }
    close(input[1]);
    return {child, output[0]};
}

/// Reads until the text has come, or the output has ended; false for the latter.
bool ReadUntil(int output, std::string_view text) {
    std::string read;
    char buffer[4096];
    while (read.find(text) == std::string::npos) {
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        if (count <= 0) return false;
        read.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

void ReadToEnd(int output) {
    char buffer[4096];
    while (::read(output, buffer, sizeof buffer) > 0) {
    }
}

/// From the start of the process to its first frame, as the pilot's first report comes after it.
void Startup(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto [child, output] = StartPilot("state\n");
        const bool reported = ReadUntil(output, "\"hash\"");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        // The pilot goes on to quit and save, and must not meet a closed pipe.
        ReadToEnd(output);
        close(output);
        int status = 0;
        waitpid(child, &status, 0);
        if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the pilot failed");
    }
}

/// Fifty battles of level 20, each fought for a while and then left for home by the pause, without drawing. Run it
/// alone, as the peak is the process's.
void Memory(benchmark::State& state) {
    constexpr int kFirst = 10;
    constexpr int kLast = 50;
    constexpr double kFighting = 20;
    for (auto _ : state) {
        Session session;
        session.Run("option PlayerNoDead on \n option AutoSelectPA on");
        double early = 0;
        for (int battle = 1; battle <= kLast; ++battle) {
            // An hour away, for the stamina that a battle costs.
            session.Run("skip 1");
            session.EnterBattle();
            session.Driver().Wait(kFighting);
            session.OpenPause();
            session.Run("tap PanelPause/BtnMainMenu \n until scene SceneHome");
            if (battle == kFirst) early = ResidentMegabytes();
        }
        const double late = ResidentMegabytes();
        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["battle10_MB"] = early;
        state.counters["battle50_MB"] = late;
        state.counters["growth_pct"] = (late / early - 1) * 100;
    }
    Session::ReportFaults(state);
}

BENCHMARK(Startup)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench::Game
