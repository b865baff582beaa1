/*
 * Runs a pilot script against the game on a simulated device and turns the outcome into an exit
 * code. Once main has read the options and opened the script, Fly prepares the device, the folder
 * lock, the clock and the screen, launches the game and lets Follow feed it the script line by
 * line. The code is 0 only if no command failed and no fault was counted.
 */
#include <fstream>
#include <iostream>

#include "engine/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"

using namespace BW;

namespace {

struct Options {
    std::filesystem::path data;
    int64_t seed = 1;
    Vec2i size = Screen::Size();

    /// Standard input when empty.
    std::string script;
};

[[noreturn]] void ShowUsage() {
    throw PilotError("Usage: brimwald-pilot [--data DIR] [--seed N] [--size WxH] [FILE]");
}

void SetOption(Options& options, const std::string& name, const std::string& value) {
    // Only --size uses the sides. An empty optional compares as less than 0, so a side that is no
    // number fails like a zero does: "720x1280" is taken, while "720" has one side and shows the
    // usage.
    const List<std::string> sides = Split(value, 'x');
    if (name == "--data") {
        options.data = std::filesystem::absolute(value);
    } else if (name == "--seed" && ParseLong(value)) {
        options.seed = *ParseLong(value);
    } else if (name == "--size" && sides.Count() == 2 && ParseInt(sides[0]) > 0 && ParseInt(sides[1]) > 0) {
        options.size = {*ParseInt(sides[0]), *ParseInt(sides[1])};
    } else {
        ShowUsage();
    }
}

Options ReadOptions(const List<std::string>& arguments) {
    Options options;
    int next = 0;
    // Takes names and values in pairs, and an odd argument at the end is the script. "--seed 7
    // run.txt" sets the seed and leaves "run.txt"; a lone "--seed" is left over too, and shows the
    // usage.
    for (; next + 1 < arguments.Count(); next += 2) SetOption(options, arguments[next], arguments[next + 1]);
    if (next < arguments.Count()) options.script = arguments[next];
    if (options.script.starts_with("--")) ShowUsage();
    return options;
}

/// A run takes up the date where the last one on this folder left it, so that no save comes from the future.
std::filesystem::path ClockFile() {
    return Files::DataFolder() / "pilot-clock";
}

/// False at the first command that fails.
bool Follow(Pilot& pilot, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            pilot.Run(line);
        } catch (const PilotError& error) {
            std::cerr << "line " << number << ": " << error.what() << '\n';
            return false;
        }
    }
    return true;
}

bool Fly(const Options& options, std::istream& script) {
    const SimulatedDevice device(options.data);
    const FolderLock lock(Files::DataFolder());
    if (const auto date = DateTime::Parse(Files::Read(ClockFile()).value_or(""))) Clock::SetUtcNow(*date);
    Screen::Resize(options.size);

    Pilot pilot;
    pilot.onPrint.Add([](std::string_view line) { std::cout << line << '\n' << std::flush; });
    pilot.Launch(options.seed);
    const bool followed = Follow(pilot, script);
    Runtime::Quit();

    // Written while the lock is still held, and after a failed command as well, since Follow
    // returns false instead of throwing. The added second makes the next run start later than this
    // one ended.
    Files::Write(ClockFile(), Clock::UtcNow().AddSeconds(1).ToString());
    if (Faults::Count() > 0) std::cerr << "faults: " << Faults::Count() << '\n';
    return followed && Faults::Count() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ReadOptions({argv + 1, argv + argc});
        std::ifstream file(options.script);
        // Opening an empty name fails too, so the stream's state counts only when a script was
        // named.
        if (!options.script.empty() && !file) throw PilotError("Cannot read " + options.script);
        return Fly(options, options.script.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
