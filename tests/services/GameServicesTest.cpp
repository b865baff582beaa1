/*
 * Exercises sign-in, scores, achievements and user profiles against local players, noting each
 * answer as a label with its result. Most tests sign in first and then run frames, because loads
 * are answered one after another. Where no frame is run before the check, the answer has to come
 * within the call itself.
 */
#include "services/players/GameServices.h"

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "services/ServicesSettings.h"
#include "services/local/LocalPlayers.h"
#include "support/EngineTest.h"

namespace Orvik::Service {

namespace {

using testing::ElementsAre;

class GameServicesTest : public EngineTest {
protected:
    static void SignIn() {
        GameServices::Init();
        RunFrames();
    }

    Action<bool> Note(const std::string& label) {
        // The label is copied into the callback, which may run long after the argument is gone.
        return [=, this](bool success) { m_Answers.push_back(Format("{0} {1}", label, success)); };
    }

    GameServices::ScoresCallback NoteScores() {
        return [this](const std::string& id, const List<Score>& scores) {
            // Notes just the top score, so one text covers both the board's order and an empty
            // result.
            m_Answers.push_back(id + " " + (scores.empty() ? "none" : ToText(scores[0].value)));
        };
    }

    List<std::string> m_Answers;
};

TEST_F(GameServicesTest, SignedOutEverythingIsRefusedAtOnce) {
    // Set before signing in, so that the sign-in itself fails.
    PerRun<LocalPlayers>().behaviour = Behaviour::Fail;
    SignIn();
    GameServices::ReportScore(1, "board", Note("report"));
    GameServices::UnlockAchievement("feat", Note("unlock"));
    GameServices::LoadScores("board", NoteScores());

    // No frame has run since the calls, so the refusals came at once.
    EXPECT_THAT(m_Answers, ElementsAre("report False", "unlock False", "board none"));
    EXPECT_EQ(GameServices::UserId(), "");
}

TEST_F(GameServicesTest, OverlappingSignInsTellTheLatestCallback) {
    GameServices::Init(Note("first"));
    GameServices::Init(Note("second"));
    EXPECT_FALSE(GameServices::IsInitialized());
    RunFrames();
    GameServices::Init(Note("third"));
    // The second callback replaces the first and hears both sign-ins. The third is answered
    // without a frame, as the player is already signed in.
    EXPECT_THAT(m_Answers, ElementsAre("second True", "second True", "third True"));
}

TEST_F(GameServicesTest, EachBoardKeepsItsOwnKindOfBestAcrossARestart) {
    // Takes a board that the settings list as lower-is-better, so of the same four scores it keeps
    // 20 where "points" keeps 90.
    const std::string times = ServicesSettings::Get().lowerIsBetter[0];
    SignIn();
    for (const int score : {50, 90, 20, 60}) {
        GameServices::ReportScore(score, "points");
        GameServices::ReportScore(score, times);
    }
    RunFrames();
    Restart();
    SignIn();

    // A day later the scores have left the scope of today but are still within the week.
    Clock::Advance(24 * 3600);
    GameServices::LoadScores("points", NoteScores());
    GameServices::LoadScores(times, NoteScores());
    GameServices::LoadScores("points", 0, 0, TimeScope::Today, UserScope::Global, NoteScores());
    GameServices::LoadScores("points", 1, 10, TimeScope::Week, UserScope::Global, NoteScores());
    // The player has one entry on the board, so a range that starts at 2 is empty.
    GameServices::LoadScores("points", 2, 10, TimeScope::Week, UserScope::Global, NoteScores());
    // Five loads are queued and they run one at a time, hence five frames.
    RunFrames(5);
    EXPECT_THAT(m_Answers, ElementsAre("points 90", times + " 20", "points none", "points 90", "points none"));
}

TEST_F(GameServicesTest, ScoresLoadOneAtATimeAndAFailureDoesNotHoldUpTheNext) {
    SignIn();
    GameServices::ReportScore(7, "a");
    PerRun<LocalPlayers>().behaviour = Behaviour::Fail;
    GameServices::LoadScores("a", NoteScores());
    // The first load has already started and will fail. The second waits in the queue and runs
    // with Work restored, one frame later.
    PerRun<LocalPlayers>().behaviour = Behaviour::Work;
    std::optional<Score> own;
    GameServices::LoadLocalUserScore("a", [&](const std::string&, const std::optional<Score>& score) { own = score; });

    RunFrames();
    EXPECT_THAT(m_Answers, ElementsAre("a none"));
    EXPECT_FALSE(own);
    RunFrames();
    // Asserted because the user id is read from it below.
    ASSERT_TRUE(own);

    GameServices::LoadUsers({"stranger", own->userId}, [this](const List<UserProfile>& profiles) {
        // Profiles come back in the order of the ids asked for, and an unknown id still gets one.
        m_Answers = {profiles[0].id, profiles[1].userName};
    });
    RunFrames();
    EXPECT_THAT(m_Answers, ElementsAre("stranger", GameServices::LocalUser()->userName));
}

}  // namespace

}  // namespace Orvik::Service
