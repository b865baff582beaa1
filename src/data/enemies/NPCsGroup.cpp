/*
 * Creates one record for each row of the enemy table, all under one child group.
 */
#include "data/enemies/NPCsGroup.h"

#include "data/definitions/DataCollection.h"

namespace BW::Data {

NPCsGroup::NPCsGroup(int id) : DataGroup(id) {
    for (const auto& definition : DataCollection::Instance().enemiesV2) mEnemiesGroup.AddData<EnemyData>(definition);
}

}  // namespace BW::Data
