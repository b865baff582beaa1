#pragma once

namespace BW::GamePlay {

/// The states of the hero.
struct PlayerState {
    /// Only while it is being set up.
    static constexpr int NONE = 0;
    static constexpr int LIVE = 1;
    static constexpr int DEAD = 2;
    static constexpr int DYING = 3;

    /// Their names, for the developers' display.
    enum class State { None, Live, Dead };
};

}  // namespace BW::GamePlay
