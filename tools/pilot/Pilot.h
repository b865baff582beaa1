#pragma once

#include <memory>

#include "engine/math/Random.h"
#include "framework/Namespaces.h"

namespace Engine {
class Window;
struct Bitmap;
}  // namespace Engine

namespace BW {

/// A command that was malformed, or could not be carried out.
class PilotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game by real input, as fast as it can, on a SimulatedDevice. See docs/pilot.md.
/// Positions here are the engine's: pixels from the bottom left.
class Pilot {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Seconds after which waiting for something fails.
    static constexpr float kPatience = 120;

    Pilot();
    ~Pilot();

    /// Starts the game from its first scene.
    void Launch(std::uint64_t seed = 1);

    /// Runs one command to a line, and gives what they printed. Throws PilotError at the first that fails.
    std::string Run(std::string_view script);

    void Print(const std::string& line);

    /// Time stands still once the game has asked to quit.
    void Step(double seconds = kFrame);
    void Wait(double seconds);
    void Until(const Function<bool()>& condition, std::string_view what, float patience = kPatience);

    /// Sends the game to the background for that long.
    void Suspend(double seconds);

    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Back();

    // An object is named alone or after some of its ancestors: "BtnResume", "PanelPause/BtnResume".

    /// Throws when no such object can be reached by a finger.
    void Tap(std::string_view object);
    static std::optional<Vec2> TouchPoint(std::string_view object);
    static bool IsVisible(std::string_view object);

    static void VisitActiveObjects(const Action<SceneObject&>& visit);

    /// Draws the frame. The first call opens GL.
    Bitmap Capture();

    /// For the pilot's own choices, which must leave the game's chances alone.
    RandomStream& Dice() { return m_Dice; }

    Event<std::string_view> onPrint;

private:
    std::string m_Printed;
    RandomStream m_Dice;
    std::unique_ptr<Window> m_Window;
};

}  // namespace BW
