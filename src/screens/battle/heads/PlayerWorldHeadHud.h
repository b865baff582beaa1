#pragma once

#include "framework/timers/MiscTimer.h"
#include "screens/battle/heads/CharacterWorldHeadHud.h"

namespace Engine {
class Image;
}

namespace BW::GamePlay {
class AttackBase;
}

namespace BW::UI {

/// The hero's world display: the bar of the base, with rings for the reload and for the skill's cooldown.
class PlayerWorldHeadHud final : public CharacterWorldHeadHud {
public:
    static void Describe(Fields<PlayerWorldHeadHud>& fields);

    void Init(GamePlay::CharacterBase& character) override;

    /// Nothing raises it now.
    void OnSkillCooldown(bool cooling, const MiscTimer& timer);

private:
    void OnDisable() override;
    void OnDestroy() override;

    void OnReload(bool reloading, const MiscTimer& timer);
    void OnAttackChanged(Ref<GamePlay::AttackBase> attack);
    void ShowReload(bool shown);
    /// Fills the ring with the timer's progress while it runs.
    Routine IEFollow(Ref<Image> ring, Function<const MiscTimer*()> timer);

    Ref<Image> m_ImgReloading;
    Ref<Label> m_TxtReloading;
    Ref<Image> m_ImgSkillCooldown;

    Ref<GamePlay::AttackBase> m_Attack;
    RoutineHandle m_ReloadRoutine;
    RoutineHandle m_CooldownRoutine;
};

}  // namespace BW::UI
