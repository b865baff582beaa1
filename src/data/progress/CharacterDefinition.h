#pragma once

#include "data/save/AttributesCollection.h"
#include "data/stats/AttributeParse.h"
#include "data/stats/Mod.h"

namespace BW::Data {

/// A row of "Data/Characters", and the base of the enemies' rows.
struct CharacterDefinition : AttributesCollection<AttributeParse> {
    static void Describe(Fields<CharacterDefinition>& fields);

    virtual ~CharacterDefinition() = default;

    /// Its stats as modifiers. A hero's are the same at every level.
    virtual List<Mod> GetMods(int level) const;

    std::string name;
    int id = 0;
    float hp = 0;
    int lives = 0;
    /// Percent.
    float dodgeChance = 0;
    float moveSpeed = 0;
    float knockbackResistance = 0;

protected:
    /// The attribute rows, and then those of its own stats that are not 0.
    List<Mod> BaseMods(float maximumHp) const;
};

}  // namespace BW::Data
