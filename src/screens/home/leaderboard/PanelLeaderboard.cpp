/*
 * Gathers a board's rows, ranks them and feeds them to a scrolling list. Open signs in if need be,
 * pushes the panel and starts LoadLeaderboardScores, which clears the last board, adds invented
 * rivals if they are switched on and asks the service for scores. The answers come back through
 * OnLoadScores, OnLoadProfiles and OnLoadLocalScores; they share m_Records, m_LocalScore and
 * m_LocalPlayerRank. PushScores merges rivals with real rows and lays out the list, whose rows
 * read m_Records by index. Real rows are also cached, to be shown when the service is not
 * initialized.
 */
#include "screens/home/leaderboard/PanelLeaderboard.h"

#include "data/GameData.h"
#include "data/campaign/MapDefinition.h"
#include "data/config/LeaderboardIds.h"
#include "data/config/LocalSaver.h"
#include "data/config/RemoteConfig.h"
#include "data/definitions/DataCollection.h"
#include "data/definitions/LeaderboardConfig.h"
#include "data/progress/CustomizationGroup.h"
#include "data/progress/FakeScore.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Preferences.h"
#include "framework/debug/Debug.h"
#include "framework/storage/JsonHelper.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/leaderboard/LeaderobardScoreView.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/players/GameServices.h"
#include "ui/scroll/OptimizedVerticalScrollView.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelLeaderboard);

namespace {

// One key serves all boards, so each successful load replaces the rows stored by the one before.
constexpr std::string_view kCacheKey = "CacheRecords";

/// A time board has no invented time slower than this to start from.
constexpr int kNoBestTime = 99999;

/// Invented times gather near the best one: this many parts of it to one of their own.
constexpr int kBestTimeWeight = 4;

// Both the remote setting and the locally saved one must be on for rivals to appear.
bool ShowsRivals() {
    return RemoteConfig::GetBool(RemoteConfig::Config::FAKE_LEADERBOARD) && LocalSaver::FakeLeaderboard().Value();
}

// Decides both the sort direction and the display form of a board. A campaign board for a single
// map compares times, while map 0 compares progress.
PanelLeaderboard::Compare CompareOf(BattleMode mode, int mapId) {
    using enum PanelLeaderboard::Compare;
    switch (mode) {
        case BattleMode::BossRush:
        case BattleMode::Endless: return EndlessProgress;
        case BattleMode::Campaign: return mapId > 0 ? Time : CampaignProgress;
    }
    return Score;
}

}  // namespace

void PanelLeaderboard::Record::Describe(Fields<Record>& fields) {
    fields.Add("localUser", &Record::localUser);
    fields.Add("rank", &Record::rank);
    fields.Add("scoreStr", &Record::scoreStr);
    fields.Add("scoreInt", &Record::scoreInt);
    fields.Add("name", &Record::name);
    fields.Add("userId", &Record::userId);
    fields.Add("fake", &Record::fake);
}

void PanelLeaderboard::Describe(Fields<PanelLeaderboard>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_TxtNameLeaderboard", &PanelLeaderboard::m_TxtNameLeaderboard);
    fields.Add("m_Loading", &PanelLeaderboard::m_Loading);
    fields.Add("m_ScrollView", &PanelLeaderboard::m_ScrollView);
    fields.Add("m_LocalPlayerRecord", &PanelLeaderboard::m_LocalPlayerRecord);
    fields.Add("m_PlayerRecordTemplate", &PanelLeaderboard::m_PlayerRecordTemplate);
    fields.Add("m_Empty", &PanelLeaderboard::m_Empty);
}

// Opening

std::string PanelLeaderboard::BoardId(BattleMode mode, int mapId, bool hard) {
    switch (mode) {
        case BattleMode::Endless: return LeaderboardIds::kEndless;
        case BattleMode::BossRush: return LeaderboardIds::kBossRush;
        case BattleMode::Campaign: break;
    }
    if (mapId <= 0) return LeaderboardIds::kCampaignProgress;
    const Shared<MapDefinition> map = DataCollection::Instance().GetMap(mapId);
    return hard ? map->leaderboardHard : map->leaderboard;
}

void PanelLeaderboard::Open(Function<Ref<PanelLeaderboard>()> push, BattleMode mode, int mapId, bool hard) {
    if (!GameServices::IsInitialized()) {
        // Nothing is pushed while the sign-in is pending. On success Open starts again from the
        // top with the same arguments, captured by copy because this call has long returned by
        // then.
        GameServices::Init([push, mode, mapId, hard](bool success) {
            if (success) Open(push, mode, mapId, hard);
        });
        return;
    }
    const Ref<PanelLeaderboard> panel = push();
    // Without a panel nothing is loaded and no opening is logged.
    if (!panel) return;
    const std::string id = BoardId(mode, mapId, hard);
    panel->LoadLeaderboardScores(id, mode, mapId, hard);
    const Shared<LeaderboardConfig> config = DataCollection::Instance().GetLeaderboard(id, id);
    QBackendAnalytics::LogEvent("open_leader_board", "leaderboard", config ? config->name : id);
}

void PanelLeaderboard::LoadLeaderboardScores(const std::string& leaderboardId, BattleMode mode, int mapId, bool hard) {
    const Shared<LeaderboardConfig> config = DataCollection::Instance().GetLeaderboard(leaderboardId, leaderboardId);
    m_TxtNameLeaderboard->SetText(config ? config->displayName : leaderboardId);
    m_ScrollView->Owner().SetActive(false);
    // The player's row stays hidden, and the list takes its room, until ShowOwnRow has a score to
    // put there.
    SetOwnRowShown(false);
    m_Loading->SetActive(true);
    if (m_Empty) m_Empty->SetActive(false);
    m_LeaderboardId = leaderboardId;
    m_Records.clear();
    m_LocalScore.reset();
    m_HasFakeScore = false;
    // This must be set before any row is made: AddRivals and OnLoadProfiles format scores with it,
    // and Merge takes its sort direction from it.
    m_Compare = CompareOf(mode, mapId);

    // Rivals go in before the service or the cache is consulted, so they appear even when the
    // board has no real scores.
    if (ShowsRivals()) AddRivals(mode, mapId, hard);

    if (GameServices::IsInitialized()) {
        GameServices::LoadScores(leaderboardId, Bind(this, &PanelLeaderboard::OnLoadScores));
        return;
    }
    const std::string cache = CacheRecords();
    // An empty string is not parsed at all, and a parse that yields nothing adds no rows; the list
    // then holds the rivals alone, if there are any.
    if (const std::optional<List<Record>> cached = cache.empty() ? std::nullopt : JsonHelper::ToList<Record>(cache)) {
        m_Records.insert(m_Records.end(), cached->begin(), cached->end());
    }
    PushScores(m_Records);
}

void PanelLeaderboard::AddRivals(BattleMode mode, int mapId, bool hard) {
    const auto& rivals = DataCollection::Instance().fakeScores;
    int best = kNoBestTime;
    // Times need a first pass to find the best one, since every rival's time is then drawn towards
    // it. Scores of 0 or less do not count as times.
    if (m_Compare == Compare::Time) {
        for (const Shared<FakeScore>& rival : rivals) {
            const int score = rival->GetScore(mode, mapId, hard);
            if (score > 0) best = std::min(best, score);
        }
    }
    const bool console = DebugConsole::IsInitialized();
    for (const Shared<FakeScore>& rival : rivals) {
        int score = rival->GetScore(mode, mapId, hard);
        // A score of 0 or less leaves the rival off this board.
        if (score <= 0) continue;
        // A weighted mean in whole numbers: with a best of 100, a rival's 200 becomes (100 * 4 +
        // 200) / 5 = 120, while the best stays (400 + 100) / 5 = 100. The order of the rivals is
        // kept, though close times may become equal.
        if (m_Compare == Compare::Time) score = (best * kBestTimeWeight + score) / (kBestTimeWeight + 1);
        Record record;
        // While the debug console is initialized, a dot after the name tells invented rivals from
        // real players.
        record.name = console ? rival->name + "." : rival->name;
        record.scoreStr = ConvertToDisplayScore(score, m_Compare);
        record.scoreInt = score;
        // The rank is left at 0 here; Merge gives it once the real rows are in. The flag also
        // keeps ShowOwnRow from taking a rival for the player.
        record.fake = true;
        m_Records.push_back(std::move(record));
        m_HasFakeScore = true;
    }
}

// The service's answers

void PanelLeaderboard::OnLoadScores(const std::string& leaderboardId, const List<Score>& scores) {
    // An empty answer still ends the loading state and shows any rivals; the cached rows are left
    // alone.
    if (scores.empty()) {
        PushScores(m_Records);
        return;
    }
    // Cleared until OnLoadProfiles finds the player among the rows, so that Merge does not number
    // round a rank from an earlier load.
    m_LocalPlayerRank = 0;
    List<std::string> ids;
    for (const Score& score : scores) ids.push_back(score.userId);
    // The scores are captured by copy, since they are needed again when the profiles arrive. This
    // request and the next are independent, and ShowOwnRow is called after both, so either may
    // answer first.
    GameServices::LoadUsers(
        ids, Bind(this, [this, scores](const List<UserProfile>& profiles) { OnLoadProfiles(scores, profiles); }));
    GameServices::LoadLocalUserScore(leaderboardId, Bind(this, &PanelLeaderboard::OnLoadLocalScores));
}

void PanelLeaderboard::OnLoadProfiles(const List<Score>& scores, const List<UserProfile>& profiles) {
    m_RealRecords.clear();
    const std::string me = GameServices::UserId();
    const std::string playerName = GameData::Instance()->CustomizationGroup().PlayerName();
    // The profiles come in the order of the ids asked for; a shorter answer leaves the rest out.
    const int count = std::min(profiles.Count(), scores.Count());
    for (int i = 0; i < count; ++i) {
        const Score& score = scores[i];
        Record record;
        record.userId = score.userId;
        record.localUser = score.userId == me;
        record.rank = score.rank;
        record.scoreInt = static_cast<int>(score.value);
        record.scoreStr = ConvertToDisplayScore(record.scoreInt, m_Compare);
        // The player's own row prefers the name chosen in the game; the service's name serves when
        // none is set.
        record.name = record.localUser && !playerName.empty() ? playerName : profiles[i].userName;
        // Must be known before PushScores below, where Merge numbers the other rows round it.
        if (record.localUser) m_LocalPlayerRank = record.rank;
        m_Records.push_back(record);
        // The second list holds real rows only and is never merged, so the cache keeps the
        // service's ranks and no rivals.
        m_RealRecords.push_back(std::move(record));
    }
    PushScores(m_Records);
    SetCacheRecords(JsonHelper::ToJson(m_RealRecords));
    // Comes after PushScores so that the pinned row repeats the rank the player has in the merged
    // list.
    ShowOwnRow();
}

void PanelLeaderboard::OnLoadLocalScores(const std::string& /*leaderboardId*/, const std::optional<Score>& score) {
    // A player without a positive score gets no row of their own.
    if (!score || score->value <= 0) return;
    m_LocalScore = score;
    ShowOwnRow();
}

void PanelLeaderboard::ShowOwnRow() {
    if (!m_LocalScore) return;
    const Score& score = *m_LocalScore;
    SetOwnRowShown(true);
    // If the player is among the loaded rows, that row is copied, so both places show the same
    // rank and name. Otherwise the service's own rank is used; this is also what shows when the
    // local score arrives before the rows, until the later call replaces it.
    for (const Record& record : m_Records) {
        if (!record.fake && record.userId == score.userId) {
            m_LocalPlayerRecord->Init(record.rank, record.scoreStr, record.name, true);
            return;
        }
    }
    const UserProfile* user = GameServices::LocalUser();
    m_LocalPlayerRecord->Init(score.rank, ConvertToDisplayScore(static_cast<int>(score.value), m_Compare),
                              user ? user->userName : "", true);
}

void PanelLeaderboard::SetOwnRowShown(bool shown) {
    m_LocalPlayerRecord->Owner().SetActive(shown);
    RectTransform& rows = *m_ScrollView->GetComponent<RectTransform>();
    // Read once, on the first call, before the edge is changed below; a later reading could return
    // the 0 set for a hidden row instead of the template's margin.
    if (!m_RowsBottomWithOwnRow) m_RowsBottomWithOwnRow = rows.OffsetMin().y;
    const float bottom = shown ? *m_RowsBottomWithOwnRow : 0;
    // With a margin of 120 and the list now reaching down to 0, showing the row gives 120 and the
    // content is shifted by -60; hiding it gives -120 and shifts it back by 60. Repeating the same
    // state gives 0 and moves nothing.
    const float raised = bottom - rows.OffsetMin().y;
    rows.SetOffsetMin({rows.OffsetMin().x, bottom});

    // The rows hang from the middle of the list, which moves by half as much as its bottom edge: they are put back,
    // so that the first stays in sight when the player's own row comes in under rows already laid out.
    RectTransform& content = *m_ScrollView->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() - Vec2(0, raised / 2));
}

// Arranging

void PanelLeaderboard::PushScores(const List<Record>& records) {
    try {
        // Without rivals the service's order and ranks stand untouched.
        if (m_HasFakeScore) Merge(m_Records, m_Compare, m_LocalPlayerRank);
        m_ScrollView->Owner().SetActive(true);
        m_Loading->SetActive(false);
        // The list receives only a count; each row later asks GetRecord for its index, so
        // m_Records must be in final order by now.
        m_ScrollView->Init(m_PlayerRecordTemplate, records.Count(), true);
        if (m_Empty) m_Empty->SetActive(records.empty());
    } catch (const std::exception& fault) {
        // A board that cannot be arranged stays as it was; the player can open it again.
        Debug::LogError(fault.what());
    }
}

void PanelLeaderboard::Merge(List<Record>& records, Compare compare, int localPlayerRank) {
    const bool ascending = compare == Compare::Time;
    // Times sort smallest first, everything else largest first. The sort is stable, so real
    // players with equal scores keep the order in which the service sent them.
    std::ranges::stable_sort(records, [ascending](const Record& a, const Record& b) {
        return ascending ? a.scoreInt < b.scoreInt : a.scoreInt > b.scoreInt;
    });

    // A real player goes before an invented rival of the same score.
    for (int i = 0; i < records.Count(); ++i) {
        // Equal scores held by rivals F1 and F2 and a real player R1 become R1, F2, F1. Each rival
        // trades with the first real row after it, so real rows keep their order among themselves
        // while rivals may not.
        for (int j = i + 1; j < records.Count(); ++j) {
            if (records[i].scoreInt == records[j].scoreInt && records[i].fake && !records[j].fake) {
                std::swap(records[i], records[j]);
            }
        }
    }

    // The player's row is the anchor and keeps the service's rank. With rank 40 at index 3, index
    // 0 becomes 37 and index 5 becomes 42.
    if (localPlayerRank != 0 && !records.empty()) {
        const auto local = std::ranges::find_if(records, &Record::localUser);
        const int anchor = local == records.end() ? 0 : static_cast<int>(local - records.begin());
        for (int i = 0; i < records.Count(); ++i) {
            if (i != anchor) records[i].rank = localPlayerRank + (i - anchor);
        }
        // Rivals above a high-ranked player can push the numbers below 1: rank 2 at index 3 would
        // give the first row -1. The list is then numbered plainly from 1, and that player shows
        // as 4.
        if (records[0].rank >= 1) return;
    }
    for (int i = 0; i < records.Count(); ++i) records[i].rank = i + 1;
}

PanelLeaderboard::Record PanelLeaderboard::GetRecord(int index) const {
    // An empty list has no nearest row, and its clamp would have an upper bound of -1, so a
    // default record is returned.
    if (m_Records.empty()) return {};
    return m_Records[std::clamp(index, 0, m_Records.Count() - 1)];
}

std::string PanelLeaderboard::ConvertToDisplayScore(int score, Compare compare) {
    switch (compare) {
        case Compare::CampaignProgress:
            // Progress packs two numbers into one score: 305 gives 3 and 5. Endless boards split
            // at ten instead, so 47 gives 4 and 7.
            return LocalizationCommon::Get(LocalizationCommon::TOWER_X_AREA_Y, score / 100, score % 100);
        case Compare::Score: return ToText(score);
        case Compare::Time: return TimeHelper::FormatHHMMss(score, false);
        case Compare::EndlessProgress:
            return LocalizationCommon::Get(LocalizationCommon::AREA_X_WAVE_Y, score / 10, score % 10);
    }
    return ToText(score);
}

std::string PanelLeaderboard::CacheRecords() {
    return Preferences::GetString(kCacheKey);
}

void PanelLeaderboard::SetCacheRecords(std::string_view json) {
    Preferences::SetString(kCacheKey, json);
}

}  // namespace BW::UI
