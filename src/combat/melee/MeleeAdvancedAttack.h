#pragma once

#include "combat/melee/MeleeAttackBase.h"

namespace BW::GamePlay {

class CollisionSender;

/// Draws one of several strikes, each with its own clip and hit zones. They hurt from the blow to the clip's end.
class MeleeAdvancedAttack : public MeleeAttackBase {
public:
    struct ExtSettings {
        static void Describe(Fields<ExtSettings>& fields);

        /// Empty plays the owner's usual melee clip.
        std::string animation;
        /// Each has a trigger on its object.
        List<Ref<CollisionSender>> attackColliders;
    };

    static void Describe(Fields<MeleeAdvancedAttack>& fields);

    void Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) override;
    void OnAttack() override;
    void OnAttackEnd() override;

protected:
    bool PlayAttackAnimation() override;
    void CloseZones() override;

private:
    void Connect(CollisionSender& zone, bool live);

    List<ExtSettings> m_ExtSettings;
    int m_AnimationIndex = 0;
};

}  // namespace BW::GamePlay
