/*
 * Shows the hero's reload and skill cooldown as rings that fill in step with running timers. Init
 * hooks the events of the attacks controller; a reload and a change of attack both end in
 * OnReload, which shows or hides the ring and starts a routine that polls the timer. Each ring has
 * its own routine handle, stopped before a new routine starts.
 */
#include "screens/battle/heads/PlayerWorldHeadHud.h"

#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"

namespace BW::UI {

REGISTER_COMPONENT(PlayerWorldHeadHud);

namespace {

constexpr float kRefreshSeconds = 0.05f;

}  // namespace

void PlayerWorldHeadHud::Describe(Fields<PlayerWorldHeadHud>& fields) {
    fields.Base<CharacterWorldHeadHud>();
    fields.Add("m_ImgReloading", &PlayerWorldHeadHud::m_ImgReloading);
    fields.Add("m_TxtReloading", &PlayerWorldHeadHud::m_TxtReloading);
    fields.Add("m_ImgSkillCooldown", &PlayerWorldHeadHud::m_ImgSkillCooldown);
}

void PlayerWorldHeadHud::Init(GamePlay::CharacterBase& character) {
    CharacterWorldHeadHud::Init(character);
    const Ref<GamePlay::AttacksController> attacks = character.AtksController();
    // Removing before adding keeps a single subscription when Init runs again for the same
    // character.
    attacks->onReload.Remove(this, &PlayerWorldHeadHud::OnReload);
    attacks->onReload.Add(this, &PlayerWorldHeadHud::OnReload);
    attacks->onAttackChanged.Remove(this, &PlayerWorldHeadHud::OnAttackChanged);
    attacks->onAttackChanged.Add(this, &PlayerWorldHeadHud::OnAttackChanged);
    // The events tell only of changes, so the attack already held is passed in by hand.
    OnAttackChanged(attacks->CurAttack());
}

void PlayerWorldHeadHud::OnDestroy() {
    if (m_Character) {
        m_Character->AtksController()->onReload.Remove(this, &PlayerWorldHeadHud::OnReload);
        m_Character->AtksController()->onAttackChanged.Remove(this, &PlayerWorldHeadHud::OnAttackChanged);
    }
    CharacterWorldHeadHud::OnDestroy();
}

void PlayerWorldHeadHud::OnDisable() {
    m_ReloadRoutine.Stop();
    m_CooldownRoutine.Stop();
}

void PlayerWorldHeadHud::OnAttackChanged(Ref<GamePlay::AttackBase> attack) {
    m_Attack = std::move(attack);
    // The empty timer does no harm: OnReload reads the timer from m_Attack, which must therefore
    // be set first.
    OnReload(m_Attack && m_Attack->ReloadTimer().IsRunning(), {});
}

void PlayerWorldHeadHud::OnReload(bool reloading, const MiscTimer&) {
    ShowReload(reloading);
    m_ReloadRoutine.Stop();
    if (!reloading || !m_Attack || !Owner().IsActive()) return;
    // The lambda keeps its own reference to the attack and fetches the timer anew at each step.
    m_ReloadRoutine = StartRoutine(IEFollow(m_ImgReloading, [attack = m_Attack]() -> const MiscTimer* {
        return attack ? &attack->ReloadTimer() : nullptr;
    }));
}

void PlayerWorldHeadHud::ShowReload(bool shown) {
    m_ImgReloading->Owner().SetActive(shown);
    m_TxtReloading->Owner().SetActive(shown);
}

void PlayerWorldHeadHud::OnSkillCooldown(bool cooling, const MiscTimer& timer) {
    m_ImgSkillCooldown->Owner().SetActive(cooling);
    m_CooldownRoutine.Stop();
    // The skill owns its timer for as long as its cooldown runs.
    if (cooling && Owner().IsActive()) {
        m_CooldownRoutine = StartRoutine(IEFollow(m_ImgSkillCooldown, [timer = &timer] { return timer; }));
    }
}

Routine PlayerWorldHeadHud::IEFollow(Ref<Image> ring, Function<const MiscTimer*()> timer) {
    for (const MiscTimer* running = timer(); running && running->IsRunning(); running = timer()) {
        // At 0.5 of 2 seconds the ring is a quarter full; a target of 0 counts as full and avoids
        // the division.
        ring->SetFillAmount(running->timeTarget > 0 ? running->GetElapsedTime() / running->timeTarget : 1);
        co_await Seconds(kRefreshSeconds);
    }
}

}  // namespace BW::UI
