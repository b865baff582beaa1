#pragma once

namespace BW {

/// A battle is in state None until its first change.
enum class BattleState { None = 0, Idle = 1, Run = 2, Defeat = 3, Victory = 4 };

}  // namespace BW
