/*
 * Fits a fog emitter to a box.
 */
#include "battle/scenery/props/FogBarrier.h"

#include "engine/render/effects/ParticleSystem.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FogBarrier);

void FogBarrier::Describe(Fields<FogBarrier>& fields) {
    fields.Add("mFogParticle", &FogBarrier::mFogParticle);
}

void FogBarrier::Init(Vec3 size) {
    // Height does not count: a floor of 20 by 20 gives a factor of 4, and so rates of 88 to 176.
    const float factor = size.x * size.z / (STANDARD_SIZE.x * STANDARD_SIZE.z);
    mFogParticle->shape = EmitterShape::Box;
    mFogParticle->box = size;
    mFogParticle->rate = {factor * STANDARD_EMITS_MIN, factor * STANDARD_EMITS_MAX};
}

}  // namespace BW::GamePlay
