#pragma once

#include <array>
#include <string_view>

namespace Orvik::Components {

/// The places of the music tracks in the AudioCollection.
struct MusicIDs {
    static constexpr int FIGHT_CHARGEDUP = 0;
    static constexpr int FIGHT_MOTIVATION = 1;
    static constexpr int FIGHT_RUNAWAY = 2;
    static constexpr int HOME_FREEDOM = 3;

    /// Named as the clips are.
    enum class Music { FIGHT_ChargedUp, FIGHT_Motivation, FIGHT_RunAway, HOME_Freedom };

    static constexpr std::array<std::string_view, 4> idStrings = {"FIGHT_ChargedUp", "FIGHT_Motivation",
                                                                  "FIGHT_RunAway", "HOME_Freedom"};
};

}  // namespace Orvik::Components
