#pragma once

#include "characters/behaviours/EnemyAttack.h"

namespace BW::GamePlay {

/// Attacks from where it stands, for as long as it has a clear line of fire.
class SentryAttack : public EnemyAttack {
public:
    using EnemyAttack::EnemyAttack;

    Routine IEUpdate() override;

protected:
    float ROTATION_AIM_SPEED() const override { return 240; }
    float ROTATION_ATK_SPEED() const override { return 120; }
    void CheckTargetFrequently() override;
    bool FollowsTarget() const override { return true; }
};

}  // namespace BW::GamePlay
