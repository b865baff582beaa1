/*
 * Registers the three stored settings by name; the methods of the class leave them as they are.
 */
#include "battle/scenery/props/AreaDissolver.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AreaDissolver);

void AreaDissolver::Describe(Fields<AreaDissolver>& fields) {
    fields.Add("m_TargetTransform", &AreaDissolver::m_TargetTransform);
    fields.Add("m_IsCube", &AreaDissolver::m_IsCube);
    fields.Add("Radius", &AreaDissolver::Radius);
}

}  // namespace BW::GamePlay
