#pragma once

#include "pilot/Tactics.h"

namespace BW {

class Pilot;

/// Plays a battle by touches alone: a thumb on the joystick, and a finger for the skill and the picks.
class Fighter {
public:
    /// One that stands never moves its hero, and only takes what is offered.
    explicit Fighter(Pilot& pilot, bool stand = false) : m_Pilot(pilot), m_Stand(stand) {}

    /// Lifts its thumb.
    ~Fighter();

    /// There is a battle, and it is neither won nor lost.
    static bool IsUndecided();

    /// Plays for a frame or a few.
    void Play();

private:
    void Fight(Vec2 rest);
    void LiftThumb();
    void TouchWhatIsInTheWay();

    Pilot& m_Pilot;
    Tactics m_Tactics;
    bool m_Stand = false;
    bool m_ThumbDown = false;

    /// Unscaled time before which it taps nothing, so that cards have time to turn.
    double m_NextTap = 0;
};

/// Why the battle on the screen goes on: its area's waves, and each enemy that is about.
std::string StallReport();

/// Plays the battle on the screen until it is decided, or for that many seconds. Without a limit, one that outlasts
/// any fair battle is a failure.
void Autoplay(Pilot& pilot, std::optional<double> seconds, bool stand = false);

}  // namespace BW
