/*
 * Builds one saved record per character definition and computes the chosen character's attack and
 * HP. The records take their ids from the definitions, which is what lets BaseData find its
 * definition again.
 */
#include "data/progress/CharactersGroup.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/progress/CharacterDefinition.h"
#include "data/stats/TotalStats.h"

namespace BW::Data {

const CharacterDefinition& CharacterData::BaseData() const {
    return *DataCollection::Instance().GetCharacter(Id());
}

CharactersGroup::CharactersGroup(int id) : DataGroup(id) {
    for (const auto& character : DataCollection::Instance().characters) {
        m_CharactersGroup.AddData<CharacterData>(character->id);
    }
}

Ref<CharacterData> CharactersGroup::GetCurCharacter() const {
    const Ref<CharacterData> chosen = GetCharacter(m_CurCharacterId.Value());
    // This record is picked by position, not by id, so it does not depend on what the save holds.
    return chosen ? chosen : m_CharactersGroup.GetDataByIndex<CharacterData>(0);
}

void CharactersGroup::GetTotalAtkAndHPInfo(float& atk, float& hp) const {
    const EquipmentsGroupV2& equipment = GameData::Instance()->EquipmentsGroupV2();
    TotalStats stats;
    stats.AddMods(equipment.GetModsOfArmor());
    stats.AddMods(equipment.GetModsOfWeapon());
    // CharacterDefinition::GetMods ignores its level argument, so the 1 stands for no real level.
    stats.AddMods(GetCurCharacter()->BaseData().GetMods(1));
    atk = stats.AtkTotal();
    hp = stats.MaximumHPTotal();
}

}  // namespace BW::Data
