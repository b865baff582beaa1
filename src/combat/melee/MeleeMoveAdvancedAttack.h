#pragma once

#include "combat/melee/MeleeAdvancedAttack.h"
#include "engine/animation/Tween.h"

namespace BW::GamePlay {

/// A strike that carries its owner forward, short of walls and never over a gap. The slide's end is the cycle's.
class MeleeMoveAdvancedAttack : public MeleeAdvancedAttack {
public:
    static void Describe(Fields<MeleeMoveAdvancedAttack>& fields);

    /// Only with room to slide.
    bool CanAttack() override { return MeleeAdvancedAttack::CanAttack() && GetDestination(); }
    void OnAttackEnd() override { CloseZones(); }
    void CancelAttack() override;
    void Abandon() override;

    /// Looks for the end of a slide straight ahead.
    bool GetDestination();
    const Vec3& Destination() const { return m_Destination; }

private:
    bool PlayAttackAnimation() override;
    void FinishSlide();

    // Seconds from the start of the clip to the slide, and of the slide.
    float m_DelayTime = 1;
    float m_MoveTime = 0.5f;
    Vec3 m_Destination;
    Tween m_Slide;
};

}  // namespace BW::GamePlay
