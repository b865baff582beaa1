/*
 * Turns its object at each update by an amount scaled to the frame's time, multiplied from the
 * left to keep to world axes.
 */
#include "battle/scenery/decor/StarrySkyOuterSpace.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(StarrySkyOuterSpace);

void StarrySkyOuterSpace::Describe(Fields<StarrySkyOuterSpace>& fields) {
    fields.Add("m_RotateSpeed", &StarrySkyOuterSpace::m_RotateSpeed);
}

void StarrySkyOuterSpace::OnUpdate() {
    Owner().SetRotation(Math::FromEuler(m_RotateSpeed * Time::Delta()) * Owner().Rotation());
}

}  // namespace BW::GamePlay
