/*
 * Puts a sign-in check before the requests to the platform's player service, and answers the
 * refused ones on the spot. Score requests of every kind share one queue in the per-run state,
 * where the end of one load starts the next. The other requests go straight to the service, which
 * may overlap them.
 */
#include "services/players/GameServices.h"

#include <deque>

#include "engine/core/Strings.h"
#include "framework/debug/Debug.h"
#include "services/BackEnds.h"

namespace Orvik::Service {

namespace {

struct LoadScoreRequest {
    Leaderboard query;
    Action<const Leaderboard&> callback;
};

struct State {
    // A single slot, which a later Init overwrites while an earlier attempt is still running.
    Action<bool> onUserLoginSucceeded;
    // Set from the start of a load until its callback has returned.
    bool isLoadingScore = false;
    std::deque<LoadScoreRequest> loadScoreRequests;
};

PlayerService& Players() {
    return *BackEnds::Get().players;
}

/// If not, says so in the debug log after `failure`.
bool IsSignedIn(const std::string& failure) {
    if (!GameServices::IsInitialized()) Debug::Log(failure + ": user is not logged in.");
    return GameServices::IsInitialized();
}

// Starts the oldest waiting request, unless one is loading. With A loading and B and C waiting,
// the answer to A is delivered, the flag drops and B starts; C stays queued until B has been
// answered.
void DoNextLoadScoreRequest() {
    State& state = PerRun<State>();
    if (state.isLoadingScore || state.loadScoreRequests.empty()) return;
    state.isLoadingScore = true;
    // Taken off the queue before the service is called, so an answer that arrives during the call
    // finds the next request in front.
    const LoadScoreRequest request = std::move(state.loadScoreRequests.front());
    state.loadScoreRequests.pop_front();

    Players().LoadLeaderboard(request.query, [callback = request.callback](bool, const Leaderboard& board) {
        // Runs while the flag is still set, so a score request made inside the callback joins the
        // end of the queue instead of overtaking those that wait. The callback gets the board
        // alone and is not told whether the load succeeded.
        callback(board);
        PerRun<State>().isLoadingScore = false;
        DoNextLoadScoreRequest();
    });
}

/// While signed out the answer is the question, with no scores.
void Request(const std::string& what, LoadScoreRequest request) {
    // A signed-out request never enters the queue, so it is answered ahead of any that still wait
    // there.
    if (!IsSignedIn("Failed to load " + what + " from leaderboard " + request.query.id)) {
        return request.callback(request.query);
    }
    PerRun<State>().loadScoreRequests.push_back(std::move(request));
    DoNextLoadScoreRequest();
}

// Adapts a scores callback to the queue, which deals in whole boards.
void RequestScores(Leaderboard query, GameServices::ScoresCallback callback) {
    Request("scores", {std::move(query), [callback](const Leaderboard& board) { callback(board.id, board.scores); }});
}

}  // namespace

void GameServices::Init(Action<bool> onAuthenticated) {
    if (IsInitialized()) return onAuthenticated(true);
    // Stored before the attempt begins, because the answer is delivered through the state and may
    // come during the call.
    PerRun<State>().onUserLoginSucceeded = std::move(onAuthenticated);
    Players().Activate();
    Players().Authenticate([](bool success) {
        Debug::Log(Format("Init GameServices {0}", success));
        PerRun<State>().onUserLoginSucceeded(success);
    });
}

const UserProfile* GameServices::LocalUser() {
    return Players().LocalUser();
}

void GameServices::ReportScore(int64_t score, const std::string& leaderboardId, Action<bool> callback) {
    DoReportScore(score, leaderboardId, std::move(callback));
}

void GameServices::DoReportScore(int64_t score, const std::string& leaderboardId, Action<bool> callback) {
    if (!IsSignedIn("Failed to report score to leaderboard " + leaderboardId)) return callback(false);
    Players().ReportScore(score, leaderboardId, std::move(callback));
}

void GameServices::LoadScores(const std::string& leaderboardId, ScoresCallback callback) {
    RequestScores({leaderboardId}, std::move(callback));
}

void GameServices::LoadScores(const std::string& leaderboardId, int fromRank, int scoreCount, TimeScope timeScope,
                              UserScope userScope, ScoresCallback callback) {
    Leaderboard query{leaderboardId, timeScope, userScope};
    // Ranks count from 1: rank 11 with 10 scores asks for {11, 10}. With a rank or a count below 1
    // the range stays absent, and the request falls back to the top of the board.
    if (fromRank >= 1 && scoreCount >= 1) query.range = {fromRank, scoreCount};
    RequestScores(std::move(query), std::move(callback));
}

// Loads the board with its default scopes, all time and global, and passes on just the player's
// own entry. The optional is empty when the answer holds no such entry.
void GameServices::LoadLocalUserScore(const std::string& leaderboardId, ScoreCallback callback) {
    Request("local user's score",
            {{leaderboardId}, [callback](const Leaderboard& board) { callback(board.id, board.localUserScore); }});
}

bool GameServices::IsLoadingScore() {
    return PerRun<State>().isLoadingScore;
}

void GameServices::LoadUsers(const List<std::string>& userIds, ProfilesCallback callback) {
    if (!IsSignedIn("Failed to load users")) return callback({});
    Players().LoadUsers(userIds, std::move(callback));
}

void GameServices::LoadFriends(ProfilesCallback callback) {
    if (!IsSignedIn("Failed to load friends")) return callback({});
    // Friends that are already loaded are answered at once, without asking the platform again. An
    // empty list does not tell "none" from "not loaded yet", so it leads to a load.
    if (!Players().Friends().empty()) return callback(Players().Friends());
    // The service reports only whether the load worked, so the list is read from it afterwards.
    Players().LoadFriends([callback](bool loaded) { callback(loaded ? Players().Friends() : List<UserProfile>()); });
}

void GameServices::RequestFriendsAccess(Action<bool> callback) {
    if (!IsSignedIn("Failed to request access to friends")) return callback(false);
    Players().RequestFriendsAccess(std::move(callback));
}

void GameServices::ShowLeaderboardUI() {
    ShowLeaderboardUI("", TimeScope::AllTime);
}

void GameServices::ShowLeaderboardUI(const std::string& leaderboardId, TimeScope timeScope) {
    if (IsSignedIn("Couldn't show leaderboard UI")) Players().ShowLeaderboardUI(leaderboardId, timeScope);
}

void GameServices::ShowAchievementsUI() {
    if (IsSignedIn("Couldn't show achievements UI")) Players().ShowAchievementsUI();
}

void GameServices::ReportAchievementProgress(const std::string& achievementId, double percent, Action<bool> callback) {
    if (!IsSignedIn("Failed to report progress for achievement " + achievementId)) return callback(false);
    Players().ReportProgress(achievementId, percent, std::move(callback));
}

void GameServices::UnlockAchievement(const std::string& achievementId, Action<bool> callback) {
    ReportAchievementProgress(achievementId, 100, std::move(callback));
}

void GameServices::RevealAchievement(const std::string& achievementId, Action<bool> callback) {
    ReportAchievementProgress(achievementId, 0, std::move(callback));
}

}  // namespace Orvik::Service
