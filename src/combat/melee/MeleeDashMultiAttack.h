#pragma once

#include "combat/melee/MeleeDashAttack.h"

namespace BW::GamePlay {

/// A dash for each round in the magazine, while the target lives. Only the first is aimed and marked.
class MeleeDashMultiAttack : public MeleeDashAttack {
public:
    void OnAttack() override;
    void Abandon() override;

private:
    Routine IEDash() override;
    void FaceDestination();
    void SetKinematic(bool kinematic);
};

}  // namespace BW::GamePlay
