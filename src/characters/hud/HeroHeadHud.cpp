/*
 * Shows the charge of one skill above the hero and plays the explosion of its core. Init binds the
 * skill, after which each late update turns the container to the camera and reads the charge
 * straight from the skill. The explosion uses the same component, so it switches the HUD on for
 * its run and afterwards leaves it on only if a skill is bound.
 */
#include "characters/hud/HeroHeadHud.h"

#include "characters/base/AnimationEventsListener.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttacksController.h"
#include "combat/skills/ActiveSkillBase.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(HeroHeadHud);

// Without a main camera, the display keeps its rotation.
void FaceMainCamera(SceneObject& display) {
    // The battle camera is orthographic: looking at its position would skew whatever is off centre.
    if (const Ref<Camera> camera = Camera::Main()) display.SetRotation(camera->Owner().Rotation());
}

void HeroHeadHud::Describe(Fields<HeroHeadHud>& fields) {
    fields.Add("m_Container", &HeroHeadHud::m_Container);
    fields.Add("m_ChargeBar", &HeroHeadHud::m_ChargeBar);
    fields.Add("m_TxtStack", &HeroHeadHud::m_TxtStack);
    fields.Add("m_ChargingColor", &HeroHeadHud::m_ChargingColor);
    fields.Add("m_FullChargeColor", &HeroHeadHud::m_FullChargeColor);
    fields.Add("m_SptEnergyCore", &HeroHeadHud::m_SptEnergyCore);
    fields.Add("m_SptShield", &HeroHeadHud::m_SptShield);
    fields.Add("m_ImgEnergyCore", &HeroHeadHud::m_ImgEnergyCore);
    fields.Add("m_EnergyCoreAnim", &HeroHeadHud::m_EnergyCoreAnim);
}

void HeroHeadHud::OnCreate() {
    m_EnergyCoreAnim->Owner().SetActive(false);
}

void HeroHeadHud::Init(const PlayerController& hero) {
    const auto& skills = hero.AtksController()->ActiveSkillsCtrl();
    if (!skills.empty()) m_Skill = skills.front();

    const bool bound = static_cast<bool>(m_Skill);
    m_ChargeBar->Owner().SetActive(bound);
    m_TxtStack->Owner().SetActive(bound);
    // The label is written at once, because OnLateUpdate rewrites it only when the number changes.
    if (bound) ShowCharges();
    m_EnergyCoreAnim->Owner().SetActive(false);
    m_initialized = true;
}

void HeroHeadHud::Active(bool active) {
    SetEnabled(active);
    m_ChargeBar->Owner().SetActive(active && m_Skill);
}

void HeroHeadHud::OnLateUpdate() {
    if (!m_initialized) return;
    FaceMainCamera(*m_Container);
    if (!m_Skill) return;

    m_ChargeBar->SetFillAmount(m_Skill->ChargeProgress());
    // The colour follows the fill: a half-full bar is midway between the two colours.
    m_ChargeBar->imgProgressValue->SetColor(Math::Lerp(m_ChargingColor, m_FullChargeColor, m_ChargeBar->FillAmount()));
    if (ChargesLeft() != m_Stack) ShowCharges();
}

// Counts down from the maximum: 3 stacks with a current 1 leave 2. Needs a bound skill.
int HeroHeadHud::ChargesLeft() const {
    return m_Skill->MaxStack() - m_Skill->CurStack();
}

void HeroHeadHud::ShowCharges() {
    m_Stack = ChargesLeft();
    m_TxtStack->SetText(std::to_string(m_Stack));
}

// The action is taken by value because the routine goes on after the call has returned, when a
// referenced argument could be gone.
Routine HeroHeadHud::PlayAnimCoreExplode(bool guarded, Action<const std::string&> onEvent) {
    m_ImgEnergyCore->SetSprite(guarded ? m_SptShield : m_SptEnergyCore);
    SetEnabled(true);
    m_EnergyCoreAnim->Owner().SetActive(true);
    const Ref<Animator> animator = m_EnergyCoreAnim->GetComponent<Animator>();
    animator->Rebind();
    animator->Play("Explode");

    // Shared by the callback and the waiting routine, so the flag lives as long as either of them
    // holds it.
    const Shared<bool> ended = MakeShared<bool>(false);
    m_EnergyCoreAnim->callback.Set([ended, onEvent](const std::string& name) {
        onEvent(name);
        if (name == "end") *ended = true;
    });
    // The animation has to send "end", or the routine stays here and the core is never hidden.
    co_await Until([ended] { return *ended; });

    m_EnergyCoreAnim->Owner().SetActive(false);
    SetEnabled(static_cast<bool>(m_Skill));
}

}  // namespace BW::GamePlay
