#pragma once

#include "characters/effects/StatusEffect.h"
#include "data/stats/TotalStats.h"

namespace BW::GamePlay {

class EnemyController;

/// Shows that an enemy is slowed or invincible.
class EnemyVFX : public Component {
public:
    static void Describe(Fields<EnemyVFX>& fields);

private:
    void OnValidate() override;
    void OnStart() override;
    void OnStateChanged(int state);
    void OnModChanged(const Mod& mod);
    void OnModsChanged(const List<Mod>& mods);
    void ListenTo(Shared<TotalStats> stats);

    Ref<EnemyController> m_Controller;
    /// The sheet to which it listens; empty while the enemy is dead.
    Shared<TotalStats> m_ListeningStats;
    StatusEffect m_VFXInvincibleShield;
    StatusEffect m_VFXChain;
};

}  // namespace BW::GamePlay
