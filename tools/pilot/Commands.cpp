/*
 * Turns one line of a pilot script into one action on the game. RunCommand takes the first word,
 * looks it up in kCommands and hands the remaining words to that entry's function, which reads its
 * arguments and then drives the pilot, the touches or the console options. They all share the
 * line's Words, and each read moves it on, so the order of the reads is the grammar of the
 * command. Mistakes found here are thrown as a PilotError.
 */
#include "pilot/Commands.h"

#include "devtools/console/ConsoleOptions.h"
#include "engine/Runtime.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Input.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "pilot/Career.h"
#include "pilot/Fighter.h"
#include "pilot/Monkey.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "pilot/Words.h"

namespace BW {

namespace {

constexpr double kSecondsPerHour = 3600;

void RunUntil(Pilot& pilot, Words& words) {
    const std::string kind = words.Word();
    const std::string name = words.Rest();
    if (kind == "scene") return pilot.Until([&] { return Scenes::IsLoaded(name); }, "such scene");
    if (kind == "visible") return pilot.Until([&] { return Pilot::IsVisible(name); }, "such object");
    throw PilotError("expected \"scene\" or \"visible\"");
}

// A leading number means a pixel, and anything else is an object's name up to the end of the line.
// A name that begins with a number is thus read as a pixel.
void RunTap(Pilot& pilot, Words& words) {
    if (words.StartsWithNumber()) return pilot.Tap(words.Pixel());
    pilot.Tap(words.Rest());
}

void RunDrag(Pilot& pilot, Words& words) {
    // Both pixels are read in statements of their own, since C++ leaves open in which order a
    // call's arguments are evaluated, and the two could come out swapped.
    const Vec2 from = words.Pixel();
    const Vec2 to = words.Pixel();
    pilot.Drag(from, to, words.Amount());
}

void RunTouch(Pilot& pilot, Words& words) {
    const OrderedMap<std::string, void (*)(int, Vec2)> actions = {
        {"down", Input::PressTouch}, {"move", Input::MoveTouch}, {"up", Input::ReleaseTouch}};
    const int finger = words.Integer();
    const auto action = actions.ValueOr(words.Word(), nullptr);
    if (!action) throw PilotError("expected \"down\", \"move\" or \"up\"");
    action(finger, words.Pixel());
    // Steps the game after each event, so a "down" and an "up" on successive lines never fall into
    // the same step.
    pilot.Step();
}

void RunType(Pilot& pilot, Words& words) {
    Input::Type(words.Rest());
    pilot.Step();
}

void RunAutoplay(Pilot& pilot, Words& words) {
    Autoplay(pilot, words.IsEmpty() ? std::nullopt : std::optional(words.Amount()));
}

/// "career BATTLES", then "without upgrades" or "standing from MAP", or both, and last "arming WEAPON".
void RunCareer(Pilot& pilot, Words& words) {
    CareerPlan plan{.battles = words.Integer()};
    while (!words.IsEmpty()) {
        const std::string word = words.Word();
        if (word == "without" && words.Word() == "upgrades") {
            plan.upgrades = false;
        } else if (word == "standing" && words.Word() == "from") {
            plan.standFrom = words.Integer();
        } else if (word == "arming" && !words.IsEmpty()) {
            // Takes all that is left and so ends the loop, which is why it has to come last.
            // "career 20 standing from 3 arming Long Bow" gives 20 battles, standFrom 3 and the
            // weapon "Long Bow".
            plan.weapon = words.Rest();
        } else {
            throw PilotError("expected \"without upgrades\", \"standing from MAP\" or \"arming WEAPON\"");
        }
    }
    // Starts only once the options have been read, so a misspelt one fails before any battle is
    // played.
    PlayCareer(pilot, plan);
}

void RunUi(Pilot& pilot, Words&) {
    for (const std::string& line : ListInterface()) pilot.Print(line);
}

/// As the debug console would: a button is pressed, a value is set, and a value without one is printed.
void RunOption(Pilot& pilot, Words& words) {
    DebugConsole::Init();
    const DevTools::ConsoleOption* option = DevTools::ConsoleOptions::Find(words.Word());
    if (!option) throw PilotError("there is no such option");
    // An empty value means that the option is to be printed, so none can be set to empty text from
    // here.
    const std::string value = words.IsEmpty() ? std::string() : words.Rest();
    if (option->kind == DevTools::OptionKind::Button) {
        if (!value.empty()) throw PilotError("a button takes no value");
        option->press();
    } else if (value.empty()) {
        pilot.Print(option->read());
    } else if (!option->write(value)) {
        throw PilotError("that is no value of this option");
    }
    pilot.Step();
}

struct Command {
    std::string_view name;
    void (*run)(Pilot&, Words&);

    /// It only looks, and so still works when the game has asked to quit.
    bool onlyLooks = false;
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// "skip 1.5" suspends the game for 1.5 * 3600 = 5400 seconds.
constexpr Command kCommands[] = {
    {"wait", [](Pilot& pilot, Words& words) { pilot.Wait(words.Amount()); }},
    {"until", RunUntil},
    {"tap", RunTap},
    {"drag", RunDrag},
    {"touch", RunTouch},
    {"type", RunType},
    {"back", [](Pilot& pilot, Words&) { pilot.Back(); }},
    {"skip", [](Pilot& pilot, Words& words) { pilot.Suspend(words.Amount() * kSecondsPerHour); }},
    {"monkey", [](Pilot& pilot, Words& words) { PlayLikeAMonkey(pilot, words.Amount()); }},
    {"autoplay", RunAutoplay},
    {"career", RunCareer},
    {"option", RunOption},
    {"shot", [](Pilot& pilot, Words& words) { pilot.Capture().SavePng(words.Rest()); }, true},
    {"ui", RunUi, true},
    {"state", [](Pilot& pilot, Words&) { pilot.Print(GameState().Dump()); }, true},
};

}  // namespace

void RunCommand(Pilot& pilot, std::string_view line) {
    Words words(line);
    if (words.IsEmpty()) return;
    const std::string name = words.Word();
    if (name.starts_with('#')) return;

    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw PilotError("there is no such command");
    // Comes after the lookup, so a misspelt name is reported as such even when the game has quit.
    // A script can still take a last shot or dump the state then.
    if (Runtime::IsQuitRequested() && !command->onlyLooks) throw PilotError("the game has quit");
    command->run(pilot, words);
    words.End();
}

}  // namespace BW
