#pragma once

#include "data/economy/RewardInfo.h"
#include "data/skills/ActiveSkillData.h"
#include "data/talents/TalentSelectionData.h"

namespace BW::Data {

/// The player's active skills, which of them goes into battle, and the talents.
class SkillsGroup : public DataGroup {
public:
    static constexpr int MAX_EQUIPABLE_SKILL = 1;

    explicit SkillsGroup(int id);

    Ref<ActiveSkillData> GetActiveSkill(int id) const { return m_ActiveSkills.GetData<ActiveSkillData>(id); }
    Ref<ActiveSkillData> GetActiveSkill(std::string_view controller) const;
    List<Ref<ActiveSkillData>> GetActiveSkills() const { return m_ActiveSkills.ChildrenOf<ActiveSkillData>(); }
    List<Ref<ActiveSkillData>> GetEquippedActiveSkills() const;

    bool IsEquipped(int id) const { return m_EquippedSkills.Contain(id); }
    /// Takes off whatever is in the way.
    bool Equip(int id);
    bool Unequip(int id);

    // These change the list alone, with no limit and no event.
    void EquipActiveSkill(int id);
    void UnEquipActiveSkill(int id) { m_EquippedSkills.Remove(id); }

    bool UnlockActiveSkill(int id) { return GetActiveSkill(id)->Unlock(); }
    bool HasActiveSkillNotice() const;
    /// Whether the player may use skills at all.
    bool IsActiveSkillUnlocked() const;

    List<Ref<TalentSelectionData>> GetTalentSlectsData() const {
        return m_TalentSelects.ChildrenOf<TalentSelectionData>();
    }
    /// Empty for the first row.
    Ref<TalentSelectionData> GetPreviousTalentSelect(const TalentSelectionData& row) const;
    /// The first row without points; empty when all have some.
    Ref<TalentSelectionData> GetLastTalent() const;
    ModMap GetAllTalentModsAppointed() const;

    /// The points spent. Each player level brings one.
    int TalentLevel() const;
    int FreeTalentPoint() const;
    bool IsTalentUnlocked() const;
    bool HasTalentNotification() const { return FreeTalentPoint() > 0 && IsTalentUnlocked(); }

    // In gold: for the next point, for all points up to one (counted from 0), and for those already spent.
    int GetTalentCost() const;
    static int GetTotalTalentCost(int toLevel);
    int GetTotalTalentRefund() const { return GetTotalTalentCost(TalentLevel() - 1); }

    /// In gems.
    int GetResetTalentCost() const;
    /// Frees every point, and gives the refund that was collected. None when the gems are lacking.
    std::optional<RewardInfo> ResetTalents();

private:
    DataGroup& m_ActiveSkills = AddData<DataGroup>(1);
    ListData<int>& m_EquippedSkills = AddData<ListData<int>>(2, List<int>(), "equippedSkills");
    DataGroup& m_TalentSelects = AddData<DataGroup>(3);
    IntegerData& m_ResetTalentCount = AddData<IntegerData>(4, 0, "resetTalentCount");
};

}  // namespace BW::Data
