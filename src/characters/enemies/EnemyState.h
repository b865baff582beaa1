#pragma once

namespace BW::GamePlay {

/// The states of an enemy, as numbers for CharacterBase and as names for content.
struct EnemyState {
    static constexpr int NONE = 0;
    static constexpr int IDLE = 1;
    static constexpr int ATTACK = 2;
    static constexpr int DEAD = 4;
    static constexpr int SURROUND = 5;

    enum class State { None = NONE, Idle = IDLE, Attack = ATTACK, Dead = DEAD, Surround = SURROUND };
};

}  // namespace BW::GamePlay
