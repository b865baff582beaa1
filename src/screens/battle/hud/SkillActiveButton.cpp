/*
 * Draws one skill button from its skill's charge timer and stack, and passes presses on to the
 * hero. Init binds a skill and may run again to swap it. Refresh then redraws the button, called
 * by a routine every tenth of a second and directly when a charge starts. CurStack counts the
 * charges spent, not those left, and the stack text, the glow and the hint all rest on that.
 */
#include "screens/battle/hud/SkillActiveButton.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ComponentExtension.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(SkillActiveButton);

namespace {

constexpr float kRefreshSeconds = 0.1f;
/// How long a charge may wait unused before the hint shows.
constexpr float kNoticeSeconds = 10;

}  // namespace

void SkillActiveButton::Describe(Fields<SkillActiveButton>& fields) {
    fields.Add("m_ImgIcon", &SkillActiveButton::m_ImgIcon);
    fields.Add("m_ImgGlow", &SkillActiveButton::m_ImgGlow);
    fields.Add("m_ImgBgGlow", &SkillActiveButton::m_ImgBgGlow);
    fields.Add("m_TxtReloadValue", &SkillActiveButton::m_TxtReloadValue);
    fields.Add("m_BtnActive", &SkillActiveButton::m_BtnActive);
    fields.Add("m_TxtStack", &SkillActiveButton::m_TxtStack);
    fields.Add("m_ActiveSkillNotice", &SkillActiveButton::m_ActiveSkillNotice);
    fields.Add("locked", &SkillActiveButton::locked);
}

void SkillActiveButton::OnValidate() {
    // A label that is already assigned is kept; only a missing one is looked up by the child's
    // name.
    if (m_TxtStack) return;
    if (const Ref<SceneObject> child = ComponentExtension::FindChildObject(Owner(), "TxtStack")) {
        m_TxtStack = child->GetComponent<Label>();
    }
}

void SkillActiveButton::OnStart() {
    m_BtnActive->onClick.Add(this, &SkillActiveButton::BtnActive_Pressed);
}

void SkillActiveButton::OnEnable() {
    StartRoutine(IERefresh());
}

void SkillActiveButton::OnDestroy() {
    if (m_SkillEntity) m_SkillEntity->onStartCharge.Remove(this, &SkillActiveButton::OnStartCharge);
}

void SkillActiveButton::Init(Ref<GamePlay::ActiveSkillBase> skill) {
    // The former skill is left first, so its charges no longer refresh a button that now shows
    // another.
    if (m_SkillEntity) m_SkillEntity->onStartCharge.Remove(this, &SkillActiveButton::OnStartCharge);
    m_SkillEntity = std::move(skill);
    const Asset<Sprite> icon = m_SkillEntity->KillDefinition()->GetIcon();
    m_ImgIcon->SetSprite(icon);
    m_ImgGlow->SetSprite(icon);
    m_SkillEntity->onStartCharge.Add(this, &SkillActiveButton::OnStartCharge);
    m_TxtStack->Owner().SetActive(m_SkillEntity->MaxStack() > 1);
    m_ActiveSkillNotice->SetActive(false);
    Refresh();
}

void SkillActiveButton::BtnActive_Pressed() {
    if (locked || !m_SkillEntity) return;
    if (const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player()) {
        // The press names this button's own skill, where a tap on the screen calls the hero's
        // TriggerSkill without an id.
        hero->TriggerSkill(m_SkillEntity->IdString());
    }
}

Routine SkillActiveButton::IERefresh() {
    Refresh();
    while (true) {
        co_await Seconds(kRefreshSeconds);
        Refresh();
        // The wait shrinks by one refresh step per round, so the full 10 seconds take about 100
        // rounds.
        if (m_CountdownActiveSkillNotice > 0) m_CountdownActiveSkillNotice -= kRefreshSeconds;
    }
}

void SkillActiveButton::OnStartCharge() {
    SetEnabled(true);
    Refresh();
}

void SkillActiveButton::Refresh() {
    if (!m_SkillEntity) return;
    const GamePlay::ActiveSkillBase& skill = *m_SkillEntity;
    const MiscTimer& timer = skill.chargeTimer;

    m_TxtReloadValue->SetEnabled(timer.IsRunning());
    m_ImgBgGlow->SetActive(m_SkillEntity->CanTrigger());
    const bool spent = skill.CurStack() > 0 && timer.timeTarget > 0;
    // With 3 of 12 seconds remaining the glow is 0.75 full. With no charge spent, or a target of
    // 0, it is simply full.
    m_ImgGlow->SetFillAmount(spent ? 1 - timer.RemainTime() / timer.timeTarget : 1);
    if (timer.IsRunning() && m_TxtReloadValue->Owner().IsActive()) {
        m_TxtReloadValue->SetText(ToText(Math::Round(timer.RemainTime() * 10) / 10, "0.#"));
    }
    if (m_TxtStack->Owner().IsActive()) {
        // The text gives the charges left: with a MaxStack of 3 and a CurStack of 1 it reads 2/3.
        m_TxtStack->SetText(Format("{0}/{1}", skill.MaxStack() - skill.CurStack(), skill.MaxStack()));
    }

    // With every charge spent there is nothing to hint at, so the wait is set back to its full
    // length and starts to count once a charge returns.
    if (skill.CurStack() >= skill.MaxStack()) {
        m_CountdownActiveSkillNotice = kNoticeSeconds;
        m_ActiveSkillNotice->SetActive(false);
    } else if (m_CountdownActiveSkillNotice <= 0) {
        m_ActiveSkillNotice->SetActive(true);
    }
}

}  // namespace BW::UI
