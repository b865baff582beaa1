#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ListData.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// The hero's name and looks. Heads and bodies share the ids of the skins.
class CustomizationGroup : public DataGroup {
public:
    explicit CustomizationGroup(int id) : DataGroup(id) {}

    /// 0 until one is chosen.
    int HeadId() const { return m_HeadId.Value(); }
    int BodyId() const { return m_BodyId.Value(); }
    void SetHeadId(int id) { m_HeadId.SetValue(id); }
    void SetBodyId(int id) { m_BodyId.SetValue(id); }

    const std::string& PlayerName() const { return m_PlayerName.Value(); }
    void SetPlayerName(std::string name) { m_PlayerName.SetValue(std::move(name)); }

    bool IsUnlockSkin(int skinId) const { return m_SkinsUnlocked.Contain(skinId); }
    /// `levelUnlock` is the level that it needs; 0 for a skin that is unknown or unlocked.
    bool CanUnlock(int skinId, int& levelUnlock) const;
    /// False for a skin that is unknown or unlocked.
    bool UnlockSkin(int skinId);
    bool HasNewSkin() const;

    void PostLoad() override;
    void PostReload() override { EnsureSkin(); }

private:
    void EnsureSkin();

    IntegerData& m_HeadId = AddData<IntegerData>(1);
    IntegerData& m_BodyId = AddData<IntegerData>(2);
    StringData& m_PlayerName = AddData<StringData>(3);
    ListData<int>& m_SkinsUnlocked = AddData<ListData<int>>(4);
};

}  // namespace BW::Data
