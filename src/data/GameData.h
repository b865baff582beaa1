#pragma once

#include "data/save/DataManager.h"

namespace Orvik::Common {
template <class T>
class PlayerPrefObject;
}

namespace BW::GamePlay {
class BattleStatistics;
struct HeroRecord;
}  // namespace BW::GamePlay

namespace BW::Data {

class BossRushModeGroup;
class CharactersGroup;
class CheckinRewardsGroup;
class ConfigGroup;
class CurrenciesGroup;
class CustomizationGroup;
class EndlessModeGroup;
class EquipmentsGroupV2;
class MapsGroup;
class NPCsGroup;
class ProgressGroup;
class ShopItemsGroup;
class SkillsGroup;
class TasksGroup;
class TimeGiftsGroup;
class TutorialsGroup;

/// The save root, through which everything reaches the player's state:
///
///     GameData::Instance()->CurrenciesGroup().PayGold(price, true);
///
/// After each save it mirrors that state to the cloud.
class GameData : public DataManager {
public:
    /// The save document and the data files are plain text.
    static constexpr bool ENCRYPT_SAVER = false;
    static constexpr bool ENCRYPT_FILE = false;

    /// Empty while no scene has one.
    static Ref<GameData> Instance();

    static std::string LoadFile(std::string_view path, bool encrypt = ENCRYPT_FILE);

    /// Makes and loads the groups. Later calls do nothing.
    void Init() override;
    bool Initialized() const { return m_Initialized; }

    void Save(bool now = false) override;

    /// The payload of the cloud slot.
    std::string GetCloudData() const;
    /// Takes over a downloaded payload, but only one that is readable and holds a higher player level.
    bool ImportCloudData(std::string_view payload);

    // The main groups, in the order of their ids. They throw before Init.
    class MapsGroup& MapsGroup() const;
    class ConfigGroup& ConfigGroup() const;
    class NPCsGroup& NPCsGroup() const;
    class ProgressGroup& ProgressGroup() const;
    class CharactersGroup& CharactersGroup() const;
    class CurrenciesGroup& CurrenciesGroup() const;
    class SkillsGroup& SkillsGroup() const;
    class TasksGroup& TasksGroup() const;
    class ShopItemsGroup& ShopItemsGroup() const;
    class CheckinRewardsGroup& CheckinRewardsGroup() const;
    class TutorialsGroup& TutorialsGroup() const;
    class EquipmentsGroupV2& EquipmentsGroupV2() const;
    class TimeGiftsGroup& TimeChestsGroup() const;
    class EndlessModeGroup& EndlessModeGroup() const;
    class BossRushModeGroup& BossRushModeGroup() const;
    class CustomizationGroup& CustomizationGroup() const;

    using StoredStatistics = PlayerPrefObject<Shared<BattleStatistics>>;
    using StoredHero = PlayerPrefObject<HeroRecord>;

    // The checkpoints from which the special modes resume. They are preferences, and no part of the save.
    Shared<StoredStatistics> lastEndlessBattleStats;
    Shared<StoredHero> lastEndlessHeroProfile;
    Shared<StoredStatistics> lastBossRushBattleStats;
    Shared<StoredHero> lastBossRushHeroProfile;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PostSave() override;

    void CreateGroups();
    void OnUploaded(bool success);

    Shared<DataSaver> m_Saver;
    Ref<class MapsGroup> m_MapsGroup;
    Ref<class ConfigGroup> m_ConfigGroup;
    Ref<class NPCsGroup> m_NPCsGroup;
    Ref<class ProgressGroup> m_ProgressGroup;
    Ref<class CharactersGroup> m_CharactersGroup;
    Ref<class CurrenciesGroup> m_CurrenciesGroup;
    Ref<class SkillsGroup> m_PlayerSkillsGroup;
    Ref<class TasksGroup> m_TasksGroup;
    Ref<class ShopItemsGroup> m_ShopItemsGroup;
    Ref<class CheckinRewardsGroup> m_CheckinRewardsGroup;
    Ref<class TutorialsGroup> m_TutorialsGroup;
    Ref<class EquipmentsGroupV2> m_EquipmentsGroupV2;
    Ref<class TimeGiftsGroup> m_ProgressRewardsGroup;
    Ref<class EndlessModeGroup> m_EndlessModeGroup;
    Ref<class BossRushModeGroup> m_BossRushModeGroup;
    Ref<class CustomizationGroup> m_CustomizationGroup;
    bool m_Initialized = false;
    /// Unscaled time of the last upload.
    double m_LastCloudSave = 0;
};

}  // namespace BW::Data
