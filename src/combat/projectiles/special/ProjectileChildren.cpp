/*
 * Holds back the base class's Release while a listed child is active.
 */
#include "combat/projectiles/special/ProjectileChildren.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileChildren);

void ProjectileChildren::Describe(Fields<ProjectileChildren>& fields) {
    fields.Base<ProjectileBasic>();
    fields.Add("m_Childrens", &ProjectileChildren::m_Childrens);
}

void ProjectileChildren::Release() {
    // Empty entries and inactive children count as ended, so an empty list holds nothing back.
    const bool childFlies =
        std::ranges::any_of(m_Childrens, [](const Ref<SceneObject>& child) { return child && child->IsActiveSelf(); });
    if (!childFlies) ProjectileBasic::Release();
}

}  // namespace BW::GamePlay
