#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/Skins": a head and a body.
struct SkinDefinition {
    static void Describe(Fields<SkinDefinition>& fields) {
        fields.Add("id", &SkinDefinition::id);
        fields.Add("levelUnlock", &SkinDefinition::levelUnlock);
    }

    int id = 0;
    int levelUnlock = 0;
};

}  // namespace BW::Data
