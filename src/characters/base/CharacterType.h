/*
 * Separates bosses from ordinary enemies, so a test for Enemy alone misses them.
 */
#pragma once

namespace BW::GamePlay {

enum class CharacterType { Player, Enemy, EnemyBoss };

}  // namespace BW::GamePlay
