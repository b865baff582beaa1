/*
 * Owns the game's saved data: it creates the groups on one saver, hands them out, and exchanges
 * the whole save with the cloud. Init() must run before the accessors or the cloud methods are
 * used, because they dereference groups that it creates. On the way out, PostSave() limits how
 * often GetCloudData() is uploaded, and OnUploaded() records success. On the way in,
 * ImportCloudData() accepts a save only if it is ahead of the local one by player level.
 */
#include "data/GameData.h"

#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/config/RemoteConfig.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/enemies/NPCsGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/Constants.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "data/progress/CharactersGroup.h"
#include "data/progress/CustomizationGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/save/CloudData.h"
#include "data/save/DataSaverContainer.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/scene/Singleton.h"
#include "framework/storage/Encryption.h"
#include "framework/storage/PlayerPrefObject.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/cloud/AndroidSaveGameServices.h"

namespace BW::Data {

REGISTER_COMPONENT(GameData);

namespace {

// Names the saver and also finds its document in an export. With another value, LevelIn() would
// read 0 from exports made under this one.
constexpr const char* kSaverId = "game";

/// Seconds between the uploads that follow deferred saves.
constexpr double kUploadInterval = 60;
/// Below this, a new install would overwrite the cloud with next to nothing.
constexpr int kLowestUploadLevel = 3;

/// The player level in an export document, which is saved under `levelKey`; 0 when it holds none.
int LevelIn(std::string_view exported, const std::string& levelKey) {
    // An unreadable export, a missing document, a missing key and a value that is not a number all
    // give 0, so none of them can raise the level in ImportCloudData().
    const auto documents = DataSaverContainer::ParseExport(exported);
    if (!documents) return 0;
    const List<KeyValue> entries = documents->ValueOr(kSaverId, {});
    const auto found = std::ranges::find(entries, levelKey, &KeyValue::k);
    return found == entries.end() ? 0 : ParseInt(found->v).value_or(0);
}

}  // namespace

Ref<GameData> GameData::Instance() {
    return Singleton<GameData>::GetOrFind();
}

std::string GameData::LoadFile(std::string_view path, bool encrypt) {
    return DataManager::LoadFile(path, encrypt ? MakeShared<Encryption>() : nullptr);
}

void GameData::OnCreate() {
    // Only the instance that claims the singleton is made to outlast its scene.
    if (Singleton<GameData>::Claim(*this)) Owner().MakePersistent();
}

void GameData::Init() {
    if (m_Initialized) return;
    // Must come before CreateGroups(), which passes the saver to each group.
    m_Saver = DataSaverContainer::CreateSaver(kSaverId, ENCRYPT_SAVER ? MakeShared<Encryption>() : nullptr);
    CreateGroups();
    lastEndlessBattleStats = MakeShared<StoredStatistics>("LastEndlessBattleStatsJson");
    lastEndlessHeroProfile = MakeShared<StoredHero>("LastHeroProfileJson");
    lastBossRushBattleStats = MakeShared<StoredStatistics>("LastBossRushBattleStatsJson");
    lastBossRushHeroProfile = MakeShared<StoredHero>("LastBossRushHeroProfileJson");
    DataManager::Init();
    // Set last, because OnUpdate() and PostSave() take it as the sign that m_ProgressGroup can be
    // used.
    m_Initialized = true;
}

void GameData::CreateGroups() {
    // An id is the first number of every key in its group, so none may ever change.
    const auto create = [this]<class Group>(int id, Ref<Group>& group) {
        // The type is deduced from the field. Inside this class a name such as MapsGroup means the
        // accessor, not the type. A new group needs an id that has not been used; 17 is the next.
        group = AddMainDataGroup<Group>(id, *m_Saver);
    };
    create(1, m_MapsGroup);
    create(2, m_ConfigGroup);
    create(3, m_NPCsGroup);
    create(4, m_ProgressGroup);
    create(5, m_CharactersGroup);
    create(6, m_CurrenciesGroup);
    create(7, m_PlayerSkillsGroup);
    create(8, m_TasksGroup);
    create(9, m_ShopItemsGroup);
    create(10, m_CheckinRewardsGroup);
    create(11, m_TutorialsGroup);
    create(12, m_EquipmentsGroupV2);
    create(13, m_ProgressRewardsGroup);
    create(14, m_EndlessModeGroup);
    create(15, m_BossRushModeGroup);
    create(16, m_CustomizationGroup);
}

void GameData::OnUpdate() {
    // Unscaled time, so slowing or stopping the game's clock does not change what the progress
    // group counts.
    if (m_Initialized) m_ProgressGroup->Update(Time::UnscaledDelta());
}

void GameData::Save(bool now) {
    // Lifts the wait in PostSave(): its test becomes elapsed <= -60 + 60, which is false as soon
    // as any time has passed. The tests for the level and the remote setting still apply.
    if (now) m_LastCloudSave = -kUploadInterval;
    DataManager::Save(now);
}

void GameData::PostSave() {
    if (!m_Initialized || m_ProgressGroup->PlayerLevel() < kLowestUploadLevel) return;
    // After an upload at 100 seconds, the next may start only once the clock has passed 160. Saves
    // in between are not queued here; a later PostSave() sends the data as it is then.
    if (!RemoteConfig::CloudSaveEnabled() || Time::UnscaledElapsed() <= m_LastCloudSave + kUploadInterval) return;
    // Noted before the upload rather than on success, so that saves made meanwhile do not start
    // another one, and a failed upload also waits out the interval.
    m_LastCloudSave = Time::UnscaledElapsed();
    QBackendAnalytics::LogEvent(Constants::EVENT_UPLOAD_DATA);
    AndroidSaveGameServices::UploadSaveGame(GetCloudData(), m_ProgressGroup->TotalPlayTime(),
                                            Bind(this, &GameData::OnUploaded));
}

void GameData::OnUploaded(bool success) {
    // A failure leaves the progress group as it was and starts no retry here.
    if (success) {
        m_ProgressGroup->SetUploadedData(true);
        QBackendAnalytics::LogEvent(Constants::EVENT_UPLOAD_DATA_SUCCESS);
    }
    Debug::Log(Format("Save Game Data to game services {0}", success));
}

std::string GameData::GetCloudData() const {
    // The level is stored twice: here as a label, and within gameData, where LevelIn() looks for
    // it. ImportCloudData() compares the two.
    return ToJsonText(CloudData{.level = m_ProgressGroup->PlayerLevel(),
                                .totalPlayTime = m_ProgressGroup->TotalPlayTime(),
                                .gameData = DataSaverContainer::GetAllData()});
}

bool GameData::ImportCloudData(std::string_view payload) {
    const std::optional<CloudData> cloud = FromJsonText<CloudData>(payload);
    if (!cloud) {
        Log::Error("The cloud save is unreadable");
        return false;
    }
    // The save inside must bear out the level on the label, or it would replace a better one.
    const int level = std::min(cloud->level, LevelIn(cloud->gameData, m_ProgressGroup->PlayerLevelKey()));
    // With a label of 12, a level of 9 inside and a local level of 10, the smaller 9 is compared
    // and the save is refused. Equal levels keep the local data. False therefore means unreadable,
    // not ahead, or a failed Import().
    return level > m_ProgressGroup->PlayerLevel() && Import(cloud->gameData);
}

// Like the accessors after it, this dereferences its field unchecked, so it may be called only
// once CreateGroups() has run. The groups remain owned through the fields; callers get a
// reference.
MapsGroup& GameData::MapsGroup() const {
    return *m_MapsGroup;
}

ConfigGroup& GameData::ConfigGroup() const {
    return *m_ConfigGroup;
}

NPCsGroup& GameData::NPCsGroup() const {
    return *m_NPCsGroup;
}

ProgressGroup& GameData::ProgressGroup() const {
    return *m_ProgressGroup;
}

CharactersGroup& GameData::CharactersGroup() const {
    return *m_CharactersGroup;
}

CurrenciesGroup& GameData::CurrenciesGroup() const {
    return *m_CurrenciesGroup;
}

SkillsGroup& GameData::SkillsGroup() const {
    return *m_PlayerSkillsGroup;
}

TasksGroup& GameData::TasksGroup() const {
    return *m_TasksGroup;
}

ShopItemsGroup& GameData::ShopItemsGroup() const {
    return *m_ShopItemsGroup;
}

CheckinRewardsGroup& GameData::CheckinRewardsGroup() const {
    return *m_CheckinRewardsGroup;
}

TutorialsGroup& GameData::TutorialsGroup() const {
    return *m_TutorialsGroup;
}

EquipmentsGroupV2& GameData::EquipmentsGroupV2() const {
    return *m_EquipmentsGroupV2;
}

// One group under three names: the type is TimeGiftsGroup, the field m_ProgressRewardsGroup and
// the accessor TimeChestsGroup. Its keys begin with id 13.
TimeGiftsGroup& GameData::TimeChestsGroup() const {
    return *m_ProgressRewardsGroup;
}

EndlessModeGroup& GameData::EndlessModeGroup() const {
    return *m_EndlessModeGroup;
}

BossRushModeGroup& GameData::BossRushModeGroup() const {
    return *m_BossRushModeGroup;
}

CustomizationGroup& GameData::CustomizationGroup() const {
    return *m_CustomizationGroup;
}

}  // namespace BW::Data
