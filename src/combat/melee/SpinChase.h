#pragma once

#include "framework/Namespaces.h"
#include "framework/timers/MiscTimer.h"

namespace BW::GamePlay {

class CharacterBase;

/// What the spinning attacks share: for a while, the owner walks after its target, and faster than usual.
class SpinChase {
public:
    /// Lists the settings among those of an attack that derives from it.
    template <class Attack>
    static void DescribeChase(Fields<Attack>& fields) {
        fields.Add("m_SpinDuration", &SpinChase::m_SpinDuration);
        fields.Add("m_MoveSpeedInc", &SpinChase::m_MoveSpeedInc);
        fields.Add("m_RetargetCooldown", &SpinChase::m_RetargetCooldown);
    }

protected:
    void StartChase(CharacterBase& chaser, Action<> onTimeUp);
    void UpdateChase(CharacterBase& chaser);
    /// Halts the chaser where it is.
    void StopChase(Ref<CharacterBase> chaser);
    bool IsChasing() const { return m_SpinDurationTimer.IsRunning(); }

    /// Seconds; it must be positive.
    float m_SpinDuration = 0;
    /// Percent.
    int m_MoveSpeedInc = 30;

private:
    void Retarget(CharacterBase& chaser);

    /// Seconds between two looks at where the target is, and until the next.
    float m_RetargetCooldown = 0.5f;
    float m_RefreshTargetCooldown = 0;
    MiscTimer m_SpinDurationTimer;
};

}  // namespace BW::GamePlay
