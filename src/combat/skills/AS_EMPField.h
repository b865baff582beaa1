#pragma once

#include "combat/skills/ActiveSkillBase.h"

namespace Engine {
class Animator;
}

namespace BW {
class AnimationEventsListener;
}

namespace BW::GamePlay {

/// Raises a wall of energy round the hero, for as long as the wall's clip lasts.
class AS_EMPField final : public ActiveSkillBase {
public:
    static void Describe(Fields<AS_EMPField>& fields);

    void Init(Ref<CharacterBase> owner, Shared<ActiveSkillDefinition> definition, int level) override;
    bool TriggerSkill(const AimingSettings& aim) override;

private:
    void OnCreate() override { ShowWall(false); }
    void ShowWall(bool show);

    Ref<Animator> m_WallAnimator;
    Ref<AnimationEventsListener> m_AnimListener;
};

}  // namespace BW::GamePlay
