#pragma once

#include "data/save/AttributesCollection.h"
#include "data/stats/ModParse.h"

namespace BW::Data {

/// A row of "Data/PassiveTree": a few stats, each of which takes up to `max` talent points.
struct TalentSelectionDefinition : AttributesCollection<ModParse> {
    static void Describe(Fields<TalentSelectionDefinition>& fields);

    /// The points that the stat at a place in the row can take.
    int MaxPoints(int index) const { return Math::TruncToInt(Attributes[index].max); }

    // These describe the stat at a place in the row.
    std::string GetDescription(int index, int points) const;
    std::string GetDescription(int index, const List<float>& values) const;
    std::string GetDescription(int index, int fromPoints, int toPoints) const;
    std::string GetDescription(int index, const List<float>& from, const List<float>& to) const;

    /// The row's key in the save.
    int level = 0;
    bool ads = false;
    /// Formats that replace the stats' own descriptions; any may be empty or left out.
    List<std::string> customDescriptions;

private:
    std::string CustomDescription(int index) const {
        return customDescriptions.HasIndex(index) ? customDescriptions[index] : "";
    }
};

}  // namespace BW::Data
