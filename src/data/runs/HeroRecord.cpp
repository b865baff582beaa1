/*
 * Lists the stored fields of the hero's record and tidies the record on its way out and in. Write
 * trims the JSON that the field list produces, and OnRead checks the weapon.
 */
#include "data/runs/HeroRecord.h"

namespace BW::GamePlay {

void HeroRecord::Describe(Fields<HeroRecord>& fields) {
    // The names are the keys in the written JSON, so renaming one cuts off the values stored under
    // the old name.
    fields.Add("level", &HeroRecord::level);
    fields.Add("weaponData", &HeroRecord::weaponData);
    fields.Add("curExp", &HeroRecord::curExp);
    fields.Add("passives", &HeroRecord::passives);
    fields.Add("passivesMinor", &HeroRecord::passivesMinor);
    fields.Add("triggerSkillCount", &HeroRecord::triggerSkillCount);
    fields.Add("deathCount", &HeroRecord::deathCount);
    fields.Add("guardBreak", &HeroRecord::guardBreak);
    fields.Add("bonusLive", &HeroRecord::bonusLive);
    fields.Add("talentMods", &HeroRecord::talentMods);
    fields.Add("skills", &HeroRecord::skills);
    fields.Add("usedGemToRevive", &HeroRecord::usedGemToRevive);
    fields.Add("usedAdsToRevive", &HeroRecord::usedAdsToRevive);
    fields.Add("limitAds", &HeroRecord::limitAds);
    fields.Add("limitRerollAds", &HeroRecord::limitRerollAds);
}

Json HeroRecord::Write() const {
    Json json = FieldsOf<HeroRecord>().Write(this, JsonMode::OmitDefaults);
    // Takes the empty maps out by hand, whatever OmitDefaults does with them.
    if (passives.empty()) json.Take("passives");
    if (passivesMinor.empty()) json.Take("passivesMinor");
    return json;
}

void HeroRecord::OnRead() {
    // An unknown weapon becomes null, so code that uses the record must cope with having none.
    if (weaponData && !weaponData->IsKnown()) weaponData = nullptr;
}

}  // namespace BW::GamePlay
