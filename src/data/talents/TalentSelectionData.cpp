/*
 * Holds the points of one talent row and spends new ones. Load and Reload both end by fitting the
 * points to the definition, so that the other methods can use one index for points and Attributes.
 */
#include "data/talents/TalentSelectionData.h"

#include <numeric>
#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/events/SkillEvents.h"
#include "data/skills/SkillsGroup.h"
#include "localization/LocalizationCommon.h"

namespace BW::Data {

void TalentSelectionData::Load(std::string_view baseKey, const std::string& saverIdString) {
    DataGroup::Load(baseKey, saverIdString);
    FitPointsToRow();
}

void TalentSelectionData::Reload() {
    DataGroup::Reload();
    FitPointsToRow();
}

void TalentSelectionData::FitPointsToRow() {
    List<int>& points = m_ModsLevel.GetValues();
    // Stats without a saved entry start at 0 and surplus entries are dropped. The sizes must agree
    // before the loop, as MaxPoints indexes Attributes. With a maximum of 5, a saved 7 becomes 5.
    points.resize(m_Definition->Attributes.size());
    for (int i = 0; i < points.Count(); ++i) points[i] = Math::Clamp(points[i], 0, m_Definition->MaxPoints(i));
}

List<TalentMod> TalentSelectionData::GetMods() const {
    List<TalentMod> mods;
    for (int i = 0; i < m_ModsLevel.Count(); ++i) {
        const ModParse& stat = m_Definition->Attributes[i];
        mods.push_back({i, stat.id, stat.GetValues(m_ModsLevel[i]), m_Definition->MaxPoints(i), m_ModsLevel[i]});
    }
    return mods;
}

int TalentSelectionData::GetTalentLevel() const {
    return std::accumulate(ModsLevel().begin(), ModsLevel().end(), 0);
}

bool TalentSelectionData::Appointed() const {
    // Points on a stat whose id is 0 or less do not count.
    return std::ranges::any_of(GetMods(), [](const TalentMod& talent) { return talent.mod > 0 && talent.level > 0; });
}

bool TalentSelectionData::IsUnlocked() const {
    const Ref<TalentSelectionData> previous = GameData::Instance()->SkillsGroup().GetPreviousTalentSelect(*this);
    return !previous || previous->Appointed();
}

bool TalentSelectionData::AppointTalentMod(int index, std::string& message) {
    const SkillsGroup& skills = GameData::Instance()->SkillsGroup();
    message.clear();
    // Payment is tried last, so that a refusal for the other two reasons costs nothing.
    if (ModMaxLevel(index)) {
        message = LocalizationCommon::Get(LocalizationCommon::MAX_POINT);
    } else if (skills.FreeTalentPoint() <= 0) {
        message = LocalizationCommon::Get(LocalizationCommon::NO_FREE_TALENT_POINT);
    } else if (!GameData::Instance()->CurrenciesGroup().PayGold(skills.GetTalentCost(), true)) {
        message = LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES);
    } else {
        // The point is set before the save and the event, so both see the new level.
        m_ModsLevel.Set(index, m_ModsLevel[index] + 1);
        GameData::Instance()->Save(false);
        EventDispatcher::Raise(TalentAppointedEvent(Id()));
        return true;
    }
    return false;
}

}  // namespace BW::Data
