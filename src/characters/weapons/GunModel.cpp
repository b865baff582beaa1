/*
 * Registers the gun model and adds its muzzle link to the weapon fields.
 */
#include "characters/weapons/GunModel.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(GunModel);

void GunModel::Describe(Fields<GunModel>& fields) {
    fields.Base<WeaponModel>();
    fields.Add("mFiringPoint", &GunModel::mFiringPoint);
}

}  // namespace BW::GamePlay
