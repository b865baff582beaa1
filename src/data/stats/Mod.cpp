/*
 * Finds a modifier's group through its stat's definition, and sums amounts by stat id.
 */
#include "data/stats/Mod.h"

#include "data/definitions/DataCollection.h"
#include "data/stats/ModDefinition.h"

namespace BW::Data {

void Mod::Describe(Fields<Mod>& fields) {
    fields.Add("id", &Mod::id);
    fields.Add("values", &Mod::values);
    fields.Add("hasVFX", &Mod::hasVFX);
}

bool Mod::IsGroup(IDs::GM group) const {
    const Shared<ModDefinition> definition = DataCollection::Instance().GetMod(id);
    // An id without a definition belongs to no group.
    return definition && definition->group == group;
}

// If the map holds {1, 2} for the id, adding {3, 4} leaves {4, 6}.
void Accumulate(ModMap& sums, int id, const List<float>& values) {
    if (List<float>* sum = sums.Find(id)) {
        for (int i = 0; i < values.Count(); ++i) (*sum)[i] += values[i];
    } else {
        sums[id] = values;
    }
}

}  // namespace BW::Data
