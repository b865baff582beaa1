#pragma once

#include "characters/effects/StatusEffect.h"
#include "data/stats/TotalStats.h"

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
    void OnModsChanged(const List<Mod>& mods);

    Ref<PlayerController> m_PlayerController;
    Shared<TotalStats> m_Watched;
    StatusEffect m_VFXInvincibleShield;
    StatusEffect m_VFXChain;
};

}  // namespace BW::GamePlay
