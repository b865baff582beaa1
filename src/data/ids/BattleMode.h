#pragma once

namespace BW {

/// The three ways to play.
enum class BattleMode { Campaign, BossRush, Endless };

}  // namespace BW
