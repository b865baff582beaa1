#pragma once

#include "data/modes/BattleRecord.h"
#include "data/save/DataGroup.h"
#include "data/save/fields/ObjectData.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// The saved state of the endless mode or the boss rush: whether it is open, and its records.
class SpecialModeGroup : public DataGroup {
public:
    explicit SpecialModeGroup(int id) : DataGroup(id) {}

    bool Unlocked() const { return m_Unlocked.Value(); }
    void SetUnlocked(bool unlocked) { m_Unlocked.SetValue(unlocked); }
    /// False once it is unlocked.
    virtual bool CanUnlock() const = 0;
    /// Does nothing unless CanUnlock holds.
    void Unlock();

    void SaveRecord(int areasPassed, int deadCount, int killCount, Stylist::Type stylist, float stylistPt);
    const BattleRecord& GetHighestRecord() const { return m_HighestNormalRecord.Value(); }
    const BattleRecord& GetLastestRecord() const { return m_LastestNormalRecord.Value(); }

    /// Whether the last recorded run passed more areas than any before. Not saved.
    bool hasNewRecord = false;

private:
    BoolData& m_Unlocked = AddData<BoolData>(1);
    [[maybe_unused]] IntegerData& m_CurrentAreaId = AddData<IntegerData>(2);
    ObjectData<BattleRecord>& m_LastestNormalRecord = AddData<ObjectData<BattleRecord>>(3);
    ObjectData<BattleRecord>& m_HighestNormalRecord = AddData<ObjectData<BattleRecord>>(4);
};

}  // namespace BW::Data
