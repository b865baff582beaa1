#pragma once

#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

class ProjectileBase;

/// One hop through the air to a point near the target. It takes distance x 60 / speed squared seconds at 60 frames
/// a second.
class Lob {
protected:
    template <class T>
    static void DescribeLob(Fields<T>& fields) {
        fields.Add("m_JumpMorePower", &Lob::m_JumpMorePower);
        fields.Add("m_Deviation", &Lob::m_Deviation);
    }

    /// Unless `toTarget`, it lands at the attack's range in the target's direction.
    void StartLob(ProjectileBase& shot, bool toTarget, Action<> onLanded);
    void CancelLob() { m_Jump.Kill(); }

private:
    Vec3 PickLandingPoint(const ProjectileBase& shot, bool toTarget) const;
    void Follow(SceneObject& body);
    void Land();

    /// The hop is this much higher than half its length.
    float m_JumpMorePower = 1;
    /// How far from the aim it may land.
    float m_Deviation = 1.5f;
    Tween m_Jump;
    Vec3 m_Landing;
    Vec3 m_Previous;
    bool m_Landed = false;
    Action<> m_OnLanded;
};

}  // namespace BW::GamePlay
