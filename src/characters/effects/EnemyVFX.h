/*
 * Ties a watcher on an enemy's stat sheet to two status effects, and swaps the sheet as the enemy
 * changes state.
 */
#pragma once

#include "characters/effects/StatsWatcher.h"
#include "characters/effects/StatusEffect.h"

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

    Ref<EnemyController> m_Controller;
    // Holds no sheet while the enemy is dead, so nothing is reported then.
    StatsWatcher m_ListeningStats{Bind(this, &EnemyVFX::OnModChanged)};
    StatusEffect m_VFXInvincibleShield;
    StatusEffect m_VFXChain;
};

}  // namespace BW::GamePlay
