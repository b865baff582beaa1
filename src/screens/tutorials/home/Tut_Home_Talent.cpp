/*
 * Offers the lesson when the skills report a talent notification and the gold covers the talent's
 * cost, then leaves the whole flow to IELightOnPage, giving it one lambda that finds the row and
 * one that detects its details opening.
 */
#include "screens/tutorials/home/Tut_Home_Talent.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/skills/SkillsGroup.h"
#include "localization/LocalizationTutorial.h"

namespace BW::UI {

REGISTER_COMPONENT(Tut_Home_Talent);

bool Tut_Home_Talent::ValidateCondition() {
    if (!HomeChain::ValidateCondition()) return false;
    const SkillsGroup& skills = GameData::Instance()->SkillsGroup();
    return skills.HasTalentNotification() && GameData::Instance()->CurrenciesGroup().CanPayGold(skills.GetTalentCost());
}

Routine Tut_Home_Talent::IEProcess() {
    // Opening the talent's details is the lesson; buying it is left to the player.
    co_await IELightOnPage(
        Page::Talent, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_Talent_1),
        [] { return Home().UnlockedTalentRow(); }, [] { return Home().IsTalentInfoActive(); });
}

}  // namespace BW::UI
