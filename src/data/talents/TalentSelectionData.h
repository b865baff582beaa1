#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ListData.h"
#include "data/talents/TalentSelectionDefinition.h"

namespace BW::Data {

/// One stat of a talent row, as it now stands.
struct TalentMod {
    /// Its place in the row.
    int index = 0;
    int mod = 0;
    List<float> values;
    int maxLevel = 0;
    /// The points spent on it.
    int level = 0;
};

/// The points spent in one talent row. Its id is the row's `level`.
class TalentSelectionData : public DataGroup {
public:
    explicit TalentSelectionData(Shared<TalentSelectionDefinition> definition)
        : DataGroup(definition->level), m_Definition(std::move(definition)) {}

    Shared<TalentSelectionDefinition> Definition() const { return m_Definition; }
    /// The points, by place in the row.
    const List<int>& ModsLevel() const { return m_ModsLevel.Values(); }
    List<TalentMod> GetMods() const;

    int GetTalentLevel() const;
    bool ModMaxLevel(int index) const { return m_ModsLevel[index] >= m_Definition->MaxPoints(index); }
    bool Appointed() const;
    /// A row opens once the one before it has a point.
    bool IsUnlocked() const;

    /// Spends a point and its gold. The caller checks IsUnlocked. A refusal comes with a message for the player.
    bool AppointTalentMod(int index, std::string& message);
    void ResetMods() { m_ModsLevel.Reset(); }

    void Load(std::string_view baseKey, const std::string& saverIdString) override;
    void Reload() override;

private:
    void FitPointsToRow();

    Shared<TalentSelectionDefinition> m_Definition;
    ListData<int>& m_ModsLevel = AddData<ListData<int>>(1, List<int>(m_Definition->Attributes.size()));
};

}  // namespace BW::Data
