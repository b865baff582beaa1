#include "services/local/LocalPlayers.h"

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "services/ServicesSettings.h"
#include "services/local/LocalProfile.h"
#include "services/local/screens/ServiceSheet.h"

namespace Orvik::Service {

namespace {

constexpr const char* kUserId = "local-player";
constexpr const char* kAchievements = "achievement/";

std::string BoardsOf(TimeScope scope) {
    return "score/" + EnumName(scope) + "/";
}

/// The day on which the scope's present period began. A score from another period no longer counts.
std::string Period(TimeScope scope) {
    const DateTime today = Clock::UtcNow().Date();
    switch (scope) {
        case TimeScope::Today: return today.ToString("yyyy-MM-dd");
        case TimeScope::Week: return today.AddDays(-static_cast<int>(today.DayOfWeek())).ToString("yyyy-MM-dd");
        default: return "ever";
    }
}

/// Stored as the period, a blank and the score.
std::optional<int64_t> Best(const std::string& board, TimeScope scope) {
    const List<std::string> words =
        Split(LocalProfile::Store().Get<std::string>(BoardsOf(scope) + board).value_or(""), ' ');
    return words[0] == Period(scope) ? ParseLong(words.back()) : std::nullopt;
}

bool IsLowerBetter(const std::string& board) {
    return std::ranges::any_of(ServicesSettings::Get().lowerIsBetter,
                               [&](const std::string& prefix) { return board.starts_with(prefix); });
}

bool KeepIfBest(int64_t score, const std::string& board) {
    for (const TimeScope scope : {TimeScope::Today, TimeScope::Week, TimeScope::AllTime}) {
        const int64_t old = Best(board, scope).value_or(score);
        const int64_t best = IsLowerBetter(board) ? std::min(old, score) : std::max(old, score);
        LocalProfile::Store().Set(BoardsOf(scope) + board, Period(scope) + " " + ToText(best));
    }
    return LocalProfile::Store().Flush();
}

float Progress(const std::string& achievement) {
    return LocalProfile::Store().Get<float>(kAchievements + achievement).value_or(0);
}

bool KeepIfFurther(const std::string& achievement, float percent) {
    LocalProfile::Store().Set(kAchievements + achievement, std::clamp(percent, Progress(achievement), 100.0f));
    return LocalProfile::Store().Flush();
}

}  // namespace

void LocalPlayers::Authenticate(Action<bool> onAuthenticated) {
    Answer([=, this](bool works) {
        if (works && m_Active) m_User = {kUserId, ServicesSettings::Get().localUserName};
        onAuthenticated(m_User.has_value());
    });
}

void LocalPlayers::LoadUsers(const List<std::string>& ids, Action<List<UserProfile>> onLoaded) {
    Answer([=, this](bool works) {
        if (!works) return onLoaded({});
        List<UserProfile> profiles;
        for (const std::string& id : ids) profiles.push_back(m_User && m_User->id == id ? *m_User : UserProfile{id});
        onLoaded(profiles);
    });
}

void LocalPlayers::ReportScore(int64_t score, const std::string& leaderboardId, Action<bool> onReported) {
    Answer([=](bool works) { onReported(works && KeepIfBest(score, leaderboardId)); });
}

void LocalPlayers::LoadLeaderboard(const Leaderboard& query, Action<bool, Leaderboard> onLoaded) {
    Answer([=](bool works) {
        Leaderboard board = query;
        if (const std::optional<int64_t> best = works ? Best(board.id, board.timeScope) : std::nullopt) {
            board.localUserScore = {kUserId, 1, *best};
            if (!board.range || board.range->fromRank == 1) board.scores = {*board.localUserScore};
        }
        onLoaded(works, board);
    });
}

void LocalPlayers::ShowLeaderboardUI(const std::string& leaderboardId, TimeScope span) {
    Answer([=](bool works) {
        List<ServiceSheet::Row> rows;
        for (const std::string& board : LocalProfile::NamesUnder(BoardsOf(span))) {
            const std::optional<int64_t> best = Best(board, span);
            if (best && (leaderboardId.empty() || board == leaderboardId)) rows.push_back({board, ToText(*best)});
        }
        if (works) ServiceSheet::Show("Leaderboards", rows);
    });
}

void LocalPlayers::ReportProgress(const std::string& achievementId, double percent, Action<bool> onReported) {
    Answer([=](bool works) { onReported(works && KeepIfFurther(achievementId, static_cast<float>(percent))); });
}

void LocalPlayers::ShowAchievementsUI() {
    Answer([](bool works) {
        List<ServiceSheet::Row> rows;
        for (const std::string& id : LocalProfile::NamesUnder(kAchievements)) {
            rows.push_back({id, Format("{0:0}%", Progress(id))});
        }
        if (works) ServiceSheet::Show("Achievements", rows);
    });
}

}  // namespace Orvik::Service
