/*
 * Builds the player's skills and talent rows from DataCollection, then answers questions about
 * them and changes them. Equip and Unequip alter one list of equipped ids and raise an event after
 * each change; EquipActiveSkill alters the same list silently. Spent talent points are summed from
 * the rows on each call, so free points, costs and the refund follow from the rows and the
 * player's level. ResetTalents joins these parts: it takes gems, gives gold back, clears the rows
 * and saves.
 */
#include "data/skills/SkillsGroup.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/definitions/Search.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/events/SkillEvents.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::Data {

namespace {

constexpr int kFirstLevelWithPaidResets = 20;
constexpr int kResetGemsPerPoint = 3;

int PlayerLevel() {
    return GameData::Instance()->ProgressGroup().PlayerLevel();
}

}  // namespace

SkillsGroup::SkillsGroup(int id) : DataGroup(id) {
    const DataCollection& data = DataCollection::Instance();
    for (const auto& skill : data.activeSkills) m_ActiveSkills.AddData<ActiveSkillData>(skill->id);
    for (const auto& row : data.passiveTreeAbilities) m_TalentSelects.AddData<TalentSelectionData>(row);
}

Ref<ActiveSkillData> SkillsGroup::GetActiveSkill(std::string_view controller) const {
    return FirstWhere(GetActiveSkills(),
                      [=](const auto& skill) { return skill.Definition()->controller == controller; });
}

List<Ref<ActiveSkillData>> SkillsGroup::GetEquippedActiveSkills() const {
    return AllWhere(GetActiveSkills(), [this](const auto& skill) { return IsEquipped(skill.Id()); });
}

// The id must belong to a known skill, since its definition is read without a check. Each skill
// that has to make room raises its own unequipped event before the equipped event of the new one.
bool SkillsGroup::Equip(int id) {
    if (IsEquipped(id)) return false;
    const IDs::ASType type = GetActiveSkill(id)->Definition()->type;
    while (m_EquippedSkills.Count() >= MAX_EQUIPABLE_SKILL) Unequip(m_EquippedSkills[0]);
    // GetEquippedActiveSkills builds a separate list, so Unequip can shrink m_EquippedSkills
    // during this loop.
    for (const Ref<ActiveSkillData>& skill : GetEquippedActiveSkills()) {
        if (skill->Definition()->type == type) Unequip(skill->Id());
    }
    m_EquippedSkills.Add(id);
    EventDispatcher::Raise(ActiveSkillEquippedEvent(id));
    return true;
}

bool SkillsGroup::Unequip(int id) {
    if (!IsEquipped(id)) return false;
    UnEquipActiveSkill(id);
    EventDispatcher::Raise(ActiveSkillUnequippedEvent(id));
    return true;
}

void SkillsGroup::EquipActiveSkill(int id) {
    if (!IsEquipped(id)) m_EquippedSkills.Add(id);
}

bool SkillsGroup::HasActiveSkillNotice() const {
    return AnyWhere(GetActiveSkills(), std::mem_fn(&ActiveSkillData::CanUnlock));
}

bool SkillsGroup::IsActiveSkillUnlocked() const {
    return PlayerLevel() >= Constants::LEVEL_REQUIRED_ACTIVE_SKILL;
}

Ref<TalentSelectionData> SkillsGroup::GetPreviousTalentSelect(const TalentSelectionData& row) const {
    const List<Ref<TalentSelectionData>> rows = GetTalentSlectsData();
    // The row is first exchanged for the group's own reference by its id, because the list holds
    // references and is searched for that one.
    const int index = rows.IndexOf(m_TalentSelects.GetData<TalentSelectionData>(row.Id()));
    return index > 0 ? rows[index - 1] : nullptr;
}

Ref<TalentSelectionData> SkillsGroup::GetLastTalent() const {
    return FirstWhere(GetTalentSlectsData(), [](const auto& row) { return row.GetTalentLevel() == 0; });
}

ModMap SkillsGroup::GetAllTalentModsAppointed() const {
    ModMap sums;
    for (const Ref<TalentSelectionData>& row : GetTalentSlectsData()) {
        for (const TalentMod& talent : row->GetMods()) {
            // Without this, a talent without points that came first would decide how many values
            // its stat has.
            if (talent.level <= 0) continue;
            // The first row of a stat fixes how many values it has; later rows add only where both have one.
            if (List<float>* sum = sums.Find(talent.mod)) {
                // For one stat, {5, 2} followed by {3} gives {8, 2}, but {3} followed by {5, 2}
                // gives {8}.
                const int shared = std::min(sum->Count(), talent.values.Count());
                for (int i = 0; i < shared; ++i) (*sum)[i] += talent.values[i];
            } else {
                sums[talent.mod] = talent.values;
            }
        }
    }
    return sums;
}

int SkillsGroup::TalentLevel() const {
    int points = 0;
    for (const Ref<TalentSelectionData>& row : GetTalentSlectsData()) points += row->GetTalentLevel();
    return points;
}

int SkillsGroup::FreeTalentPoint() const {
    return PlayerLevel() - TalentLevel();
}

bool SkillsGroup::IsTalentUnlocked() const {
    return PlayerLevel() >= Constants::LEVEL_REQUIRED_TALENT;
}

int SkillsGroup::GetTalentCost() const {
    return LogicAPI::GetUpTalentCost(TalentLevel());
}

int SkillsGroup::GetTotalTalentCost(int toLevel) {
    double total = 0;
    // The end is included: three spent points give toLevel 2 and add the costs at levels 0, 1 and
    // 2. With no points toLevel is -1, the loop does not run and the total is 0.
    for (int level = 0; level <= toLevel; ++level) total += LogicAPI::GetUpTalentCost(level);
    return Math::TruncToInt(total);
}

int SkillsGroup::GetResetTalentCost() const {
    // Either condition is enough, so the first reset is free at any level. From level 20 on, a
    // later reset with 12 points spent costs 36 gems.
    const bool isFree = PlayerLevel() < kFirstLevelWithPaidResets || m_ResetTalentCount.Value() <= 0;
    return isFree ? 0 : TalentLevel() * kResetGemsPerPoint;
}

std::optional<RewardInfo> SkillsGroup::ResetTalents() {
    // The price depends on the reset count and the points spent, so it is settled before either
    // changes. If payment fails, nothing below has happened yet.
    if (!GameData::Instance()->CurrenciesGroup().PayGem(GetResetTalentCost(), true)) return std::nullopt;
    m_ResetTalentCount.Add(1);
    // The refund is computed from the points still in the rows, so it must come before ResetMods,
    // after which they would no longer count.
    RewardInfo refund(IDs::REWARD_CURRENCY, IDs::CURRENCY_G_COIN, static_cast<float>(GetTotalTalentRefund()));
    LogicAPI::CollectReward(refund, false);
    for (const Ref<TalentSelectionData>& row : GetTalentSlectsData()) row->ResetMods();
    GameData::Instance()->Save(false);
    QBackendAnalytics::LogEvent(Constants::EVENT_TALENT_RESET);
    return refund;
}

}  // namespace BW::Data
