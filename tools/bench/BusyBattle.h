#pragma once

#include "bench/Game.h"
#include "engine/math/Random.h"

namespace BW::Data {
struct EnemyDefinition;
}  // namespace BW::Data

namespace BW::GamePlay {
class EnemyController;
}  // namespace BW::GamePlay

namespace Bench::Game {

/// The fight at its busiest: a crowd of robots that cannot die around a hero who cannot either, with a hand of
/// power-ups, whose weapon is made to fire every way until that many shots are in flight.
class BusyBattle {
public:
    BusyBattle(Session& session, int enemies, int shots);

    /// Brings the crowd and the shots back up to strength. It walks the scene, so it is not for the timed frame.
    void Refill();

    int Enemies() const { return m_Enemies.Count(); }
    int Shots() const { return m_Shots; }

private:
    void SpawnEnemy();
    /// One more shot of the hero's weapon, in a random direction, so that some fly far before they meet anything.
    void FireStray();

    int m_WantedEnemies;
    int m_WantedShots;
    int m_Shots = 0;
    /// The kinds of robot that a wave may bring, taken in turn.
    List<Shared<EnemyDefinition>> m_Kinds;
    List<Ref<EnemyController>> m_Enemies;
    RandomStream m_Random{7};
};

}  // namespace Bench::Game
