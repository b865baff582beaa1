#include "data/modes/SpecialModeGroup.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"

namespace BW::Data {

namespace {

/// The record keeps its style unless the run's rank is higher.
void Overwrite(BattleRecord& record, BattleRecord run) {
    if (run.stylist <= record.stylist) {
        run.stylist = record.stylist;
        run.stylistPt = record.stylistPt;
    }
    record = run;
}

}  // namespace

void SpecialModeGroup::Unlock() {
    if (CanUnlock()) SetUnlocked(true);
}

void SpecialModeGroup::SaveRecord(int areasPassed, int deadCount, int killCount, Stylist::Type stylist,
                                  float stylistPt) {
    const BattleRecord run{areasPassed, deadCount, killCount, stylist, stylistPt};
    // A record compares by its areas alone, so a run that ends where the last one did must be marked to be kept.
    Overwrite(m_LastestNormalRecord.Value(), run);
    m_LastestNormalRecord.MarkChange();
    hasNewRecord = run.CompareTo(GetHighestRecord()) > 0;
    if (hasNewRecord) Overwrite(m_HighestNormalRecord.Value(), run);
    GameData::Instance()->MapsGroup().AddDeaths(deadCount);
}

}  // namespace BW::Data
