#pragma once

#include "data/ids/BattleMode.h"
#include "services/players/PlayerService.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class OptimizedVerticalScrollView;
}

namespace BW::UI {

class LeaderobardScoreView;

/// One leaderboard: its top scores, among which invented rivals may be ranked, and the player's own row apart.
class PanelLeaderboard final : public TesselonPanel {
public:
    /// What a board measures.
    enum class Compare { CampaignProgress, Score, Time, EndlessProgress };

    /// One row. Its fields, in this order, are also the form in which the last board's rows are kept.
    struct Record {
        static void Describe(Fields<Record>& fields);

        bool localUser = false;
        int rank = 0;
        std::string scoreStr;
        int scoreInt = 0;
        std::string name;
        std::string userId;

        /// An invented rival.
        bool fake = false;
    };

    static void Describe(Fields<PanelLeaderboard>& fields);

    /// What a root panel does to open a board: signs the player in, has `push` show the panel, loads the scores and
    /// reports the opening. A failed sign-in opens nothing. In the campaign, map 0 stands for the board of overall
    /// progress.
    static void Open(Function<Ref<PanelLeaderboard>()> push, BattleMode mode, int mapId, bool hard);

    /// The service's id of the board that `Open` shows.
    static std::string BoardId(BattleMode mode, int mapId, bool hard);

    static std::string ConvertToDisplayScore(int score, Compare compare);

    /// Sorts real and invented rows into one list, and numbers them round the player's own rank (0 for none).
    static void Merge(List<Record>& records, Compare compare, int localPlayerRank);

    /// The real rows of the last board that was loaded, as JSON.
    static std::string CacheRecords();
    static void SetCacheRecords(std::string_view json);

    void LoadLeaderboardScores(const std::string& leaderboardId, BattleMode mode, int mapId, bool hard);
    void OnLoadScores(const std::string& leaderboardId, const List<Score>& scores);
    void OnLoadLocalScores(const std::string& leaderboardId, const std::optional<Score>& score);

    /// Arranges the rows, when invented ones are among them, and lays the list out anew.
    void PushScores(const List<Record>& records);

    /// An index out of range counts as the nearest one.
    Record GetRecord(int index) const;

    const List<Record>& Records() const { return m_Records; }
    Compare GetCompare() const { return m_Compare; }
    Ref<LeaderobardScoreView> LocalPlayerRecord() const { return m_LocalPlayerRecord; }

private:
    void AddRivals(BattleMode mode, int mapId, bool hard);
    void OnLoadProfiles(const List<Score>& scores, const List<UserProfile>& profiles);
    void ShowOwnRow();

    /// The rows reach down to the bottom unless the player's own row is pinned there.
    void SetOwnRowShown(bool shown);

    Ref<Label> m_TxtNameLeaderboard;
    Ref<SceneObject> m_Loading;
    Ref<OptimizedVerticalScrollView> m_ScrollView;
    Ref<LeaderobardScoreView> m_LocalPlayerRecord;
    Ref<LeaderobardScoreView> m_PlayerRecordTemplate;
    /// Says so when a board has no rows at all.
    Ref<SceneObject> m_Empty;

    std::string m_LeaderboardId;
    List<Record> m_Records;
    List<Record> m_RealRecords;
    /// The service's answer about the player, kept until the rows that it may name have come.
    std::optional<Score> m_LocalScore;
    Compare m_Compare = Compare::Score;
    bool m_HasFakeScore = false;

    /// As the service has it; 0 when the player is not among the loaded rows.
    int m_LocalPlayerRank = 0;

    /// The bottom edge of the rows, as the template leaves room for the player's own row.
    std::optional<float> m_RowsBottomWithOwnRow;
};

}  // namespace BW::UI
