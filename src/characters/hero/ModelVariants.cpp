/*
 * Switches on one object at a time and remembers its id.
 */
#include "characters/hero/ModelVariants.h"

#include "engine/math/Random.h"

namespace BW::GamePlay {

int ModelVariants::Show(int id) {
    if (m_Objects.empty()) return 0;
    if (m_Id > 0) m_Objects[m_Id - 1]->SetActive(false);
    // With 3 objects, 4 gives 1, while 0 or less gives 3.
    m_Id = id < 1 ? m_Objects.Count() : (id - 1) % m_Objects.Count() + 1;
    m_Objects[m_Id - 1]->SetActive(true);
    return m_Id;
}

int ModelVariants::ShowAny() {
    return Show(Random::Range(0, m_Objects.Count()) + 1);
}

void ModelVariants::HideAll() {
    // m_Id stays, so Step continues from it.
    for (const Ref<SceneObject>& object : m_Objects) object->SetActive(false);
}

}  // namespace BW::GamePlay
