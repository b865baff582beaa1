/*
 * Shows the wall object on a successful trigger and hides it when its clip reports the event
 * "Stop". The clip alone sets how long the wall stands; m_Duration plays no part in it.
 */
#include "combat/skills/AS_EMPField.h"

#include "characters/base/AnimationEventsListener.h"
#include "engine/animation/Animator.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AS_EMPField);

void AS_EMPField::Describe(Fields<AS_EMPField>& fields) {
    fields.Base<ActiveSkillBase>();
    fields.Add("m_WallAnimator", &AS_EMPField::m_WallAnimator);
    fields.Add("m_AnimListener", &AS_EMPField::m_AnimListener);
}

void AS_EMPField::Init(Ref<CharacterBase> owner, Shared<ActiveSkillDefinition> definition, int level) {
    ActiveSkillBase::Init(owner, std::move(definition), level);
    ShowWall(false);
}

bool AS_EMPField::TriggerSkill(const AimingSettings& aim) {
    if (!ActiveSkillBase::TriggerSkill(aim)) return false;
    ShowWall(true);
    // Comes before the trigger, so that a cast while the wall still stands starts its clip afresh.
    m_WallAnimator->Rebind();
    m_WallAnimator->SetTrigger("Play");
    m_AnimListener->callback.Set(Bind(this, [this](const std::string& event) {
        if (event == "Stop") ShowWall(false);
    }));
    AudioManager::Instance()->PlaySFX(SfxIDs::SUMMON);
    return true;
}

void AS_EMPField::ShowWall(bool show) {
    // Switches the whole object that carries the animator. OnCreate already calls this, so
    // m_WallAnimator must be assigned by then.
    m_WallAnimator->Owner().SetActive(show);
}

}  // namespace BW::GamePlay
