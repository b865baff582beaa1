#pragma once

#include "services/players/PlayerService.h"

namespace Orvik::Service {

/// Sign-in, leaderboards, achievements and profiles. While the player is signed out, every request is answered at
/// once with false, an empty list or nothing. Any callback may be empty.
class GameServices {
public:
    /// Gets the id of the leaderboard, and its scores.
    using ScoresCallback = Action<const std::string&, const List<Score>&>;
    using ScoreCallback = Action<const std::string&, const std::optional<Score>&>;
    using ProfilesCallback = Action<const List<UserProfile>&>;

    /// Signs in. When several attempts overlap, each tells the latest callback.
    static void Init(Action<bool> onAuthenticated = {});

    /// Whether the player is signed in.
    static bool IsInitialized() { return LocalUser() != nullptr; }

    /// Null, and empty, while signed out.
    static const UserProfile* LocalUser();
    static std::string UserId() { return IsInitialized() ? LocalUser()->id : ""; }

    static void ReportScore(int64_t score, const std::string& leaderboardId, Action<bool> callback = {});
    static void DoReportScore(int64_t score, const std::string& leaderboardId, Action<bool> callback = {});

    // Scores load one request at a time, in the order asked.
    static void LoadScores(const std::string& leaderboardId, ScoresCallback callback);
    static void LoadScores(const std::string& leaderboardId, int fromRank, int scoreCount, TimeScope timeScope,
                           UserScope userScope, ScoresCallback callback);
    static void LoadLocalUserScore(const std::string& leaderboardId, ScoreCallback callback);
    static bool IsLoadingScore();

    static void LoadUsers(const List<std::string>& userIds, ProfilesCallback callback);
    static void LoadFriends(ProfilesCallback callback);
    static void RequestFriendsAccess(Action<bool> callback = {});

    static void ShowLeaderboardUI();
    static void ShowLeaderboardUI(const std::string& leaderboardId, TimeScope timeScope);
    static void ShowAchievementsUI();

    static void ReportAchievementProgress(const std::string& achievementId, double percent, Action<bool> callback = {});
    static void UnlockAchievement(const std::string& achievementId, Action<bool> callback = {});
    static void RevealAchievement(const std::string& achievementId, Action<bool> callback = {});
};

}  // namespace Orvik::Service
