#pragma once

#include "services/local/LocalBackEnd.h"
#include "services/players/PlayerService.h"

namespace Orvik::Service {

/// One player with no friends and no rivals, whose scores and achievements are kept in the local profile.
class LocalPlayers : public PlayerService, public LocalBackEnd {
public:
    void Activate() override { m_Active = true; }
    void Authenticate(Action<bool> onAuthenticated) override;
    const UserProfile* LocalUser() const override { return m_User ? &*m_User : nullptr; }

    List<UserProfile> Friends() const override { return {}; }
    void LoadFriends(Action<bool> onLoaded) override { Answer(onLoaded); }
    void RequestFriendsAccess(Action<bool> onAnswered) override { Answer(onAnswered); }
    void LoadUsers(const List<std::string>& ids, Action<List<UserProfile>> onLoaded) override;

    void ReportScore(int64_t score, const std::string& leaderboardId, Action<bool> onReported) override;
    void LoadLeaderboard(const Leaderboard& query, Action<bool, Leaderboard> onLoaded) override;
    void ShowLeaderboardUI(const std::string& leaderboardId, TimeScope span) override;

    void ReportProgress(const std::string& achievementId, double percent, Action<bool> onReported) override;
    void ShowAchievementsUI() override;

private:
    bool m_Active = false;
    std::optional<UserProfile> m_User;
};

}  // namespace Orvik::Service
