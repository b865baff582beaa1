#pragma once

#include "data/enemies/EnemyDefinition.h"
#include "data/save/DataGroup.h"

namespace BW::Data {

/// The record of one kind of enemy. Nothing of it is saved.
class EnemyData : public DataGroup {
public:
    explicit EnemyData(Shared<EnemyDefinition> definition) : DataGroup(definition->id), definition(definition) {}

    const Shared<EnemyDefinition> definition;
};

/// A record for each kind of enemy.
class NPCsGroup : public DataGroup {
public:
    explicit NPCsGroup(int id);

    /// Empty for an unknown id.
    Ref<EnemyData> GetEnemy(int id) const { return mEnemiesGroup.GetData<EnemyData>(id); }
    List<Ref<EnemyData>> GetEnemies() const { return mEnemiesGroup.ChildrenOf<EnemyData>(); }

private:
    DataGroup& mEnemiesGroup = AddData<DataGroup>(0);
};

}  // namespace BW::Data
