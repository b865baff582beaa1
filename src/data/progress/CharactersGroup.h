#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

struct CharacterDefinition;

/// Whether one playable character, whose id it shares, is unlocked.
class CharacterData : public DataGroup {
public:
    explicit CharacterData(int id) : DataGroup(id), mUnlocked(AddData<BoolData>(0, id == 1)) {}

    const CharacterDefinition& BaseData() const;
    bool Unlocked() const { return mUnlocked.Value(); }
    void Unlock() { mUnlocked.SetValue(true); }

private:
    BoolData& mUnlocked;
};

/// The playable characters, and which of them is chosen.
class CharactersGroup : public DataGroup {
public:
    explicit CharactersGroup(int id);

    Ref<CharacterData> GetCharacter(int id) const { return m_CharactersGroup.GetData<CharacterData>(id); }
    /// The first, when the save names one that does not exist.
    Ref<CharacterData> GetCurCharacter() const;

    /// Of the chosen character with all that it wears.
    void GetTotalAtkAndHPInfo(float& atk, float& hp) const;

private:
    DataGroup& m_CharactersGroup = AddData<DataGroup>(0);
    IntegerData& m_CurCharacterId = AddData<IntegerData>(1, 1);
};

}  // namespace BW::Data
