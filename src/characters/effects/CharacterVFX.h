/*
 * Ties a watcher on the hero's stat sheet to two status effects, which the callbacks for state and
 * modifier changes show and end.
 */
#pragma once

#include "characters/effects/StatsWatcher.h"
#include "characters/effects/StatusEffect.h"

namespace BW::GamePlay {

class PlayerController;

/// Shows that the hero is slowed or invincible.
class CharacterVFX : public Component {
public:
    static void Describe(Fields<CharacterVFX>& fields);

private:
    void OnStart() override;
    void OnStateChanged(int state);
    void OnModChanged(const Mod& mod);

    Ref<PlayerController> m_PlayerController;
    // Reports nothing until OnStart gives it a sheet.
    StatsWatcher m_Stats{Bind(this, &CharacterVFX::OnModChanged)};
    StatusEffect m_VFXInvincibleShield;
    StatusEffect m_VFXChain;
};

}  // namespace BW::GamePlay
