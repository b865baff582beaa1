/*
 * Ties the scene's names for the template, the parent and the pool to the inherited fields.
 */
#include "battle/blocks/BlockObjectPool.h"

namespace BW::GamePlay {

void BlockObjectPool::Describe(Fields<BlockObjectPool>& fields) {
    fields.Add("prefab", &BlockObjectPool::m_Prefab);
    fields.Add("parent", &BlockObjectPool::m_Parent);
    fields.Add("name", &BlockObjectPool::m_Name);
}

}  // namespace BW::GamePlay
