#pragma once

#include "characters/weapons/WeaponModel.h"

namespace BW::GamePlay {

/// A weapon with a muzzle.
class GunModel : public WeaponModel {
public:
    static void Describe(Fields<GunModel>& fields);

    Ref<SceneObject> GetAttackStartPoint() const override { return mFiringPoint; }

private:
    Ref<SceneObject> mFiringPoint;
};

}  // namespace BW::GamePlay
