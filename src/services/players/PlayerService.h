#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

enum class TimeScope { Today, Week, AllTime };
enum class UserScope { Global, FriendsOnly };

struct UserProfile {
    std::string id;
    std::string userName;
};

struct Score {
    std::string userId;
    int rank = 0;
    int64_t value = 0;
};

/// A question to a leaderboard and, once loaded, its answer.
struct Leaderboard {
    struct Range {
        int fromRank;
        int count;
    };

    std::string id;
    TimeScope timeScope = TimeScope::AllTime;
    UserScope userScope = UserScope::Global;

    /// The top of the board when absent.
    std::optional<Range> range;

    List<Score> scores;
    std::optional<Score> localUserScore;
};

/// The platform's sign-in, leaderboards and achievements.
class PlayerService {
public:
    virtual ~PlayerService() = default;

    /// Comes before everything else, saved games included.
    virtual void Activate() = 0;
    virtual void Authenticate(Action<bool> onAuthenticated) = 0;

    /// Null while signed out.
    virtual const UserProfile* LocalUser() const = 0;

    /// The friends that have been loaded so far.
    virtual List<UserProfile> Friends() const = 0;
    virtual void LoadFriends(Action<bool> onLoaded) = 0;
    virtual void RequestFriendsAccess(Action<bool> onAnswered) = 0;

    /// Answers in the order of the ids.
    virtual void LoadUsers(const List<std::string>& ids, Action<List<UserProfile>> onLoaded) = 0;

    /// A board keeps each player's best score.
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, Action<bool> onReported) = 0;
    virtual void LoadLeaderboard(const Leaderboard& query, Action<bool, Leaderboard> onLoaded) = 0;

    /// An empty id shows every board.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId, TimeScope span) = 0;

    /// 0 reveals an achievement, and 100 unlocks it.
    virtual void ReportProgress(const std::string& achievementId, double percent, Action<bool> onReported) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace Orvik::Service
