#pragma once

#include <string>

namespace BW {

class Pilot;

/// How the player of a career plays.
struct CareerPlan {
    /// It stops after this many battles, or once the last campaign map is won.
    int battles = 150;

    /// Spends what it earns at home: the weapon's levels, talents and tower rewards.
    bool upgrades = true;

    /// From this map on, its hero stands where it lands and only takes the picks; 0 for never.
    int standFrom = 0;

    /// The name of the weapon that it takes up, and spends on, as soon as it has it; empty for the one with the most
    /// power.
    std::string weapon;
};

/// Plays the campaign's normal maps from the save that there is, by touches alone and without cheats: the next map's
/// battle, its results, and at home the lessons, the popups and what the plan spends. Prints a line for each battle and
/// then one for each map.
void PlayCareer(Pilot& pilot, const CareerPlan& plan);

/// Follows the lessons at home and taps away its popups, until the next battle can be started.
void ClearHome(Pilot& pilot);

}  // namespace BW
