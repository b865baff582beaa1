/*
 * Tests the way from the splash to the first scene, and what the initializer and the application
 * do around it: the choice of scene, the cloud save, the reminders on pausing and the update
 * check. Most tests go through Start, which restarts the game, puts in empty scenes, lets the test
 * prepare its data and only then loads the splash. The tests of the initializer's routine and of
 * the update check drive those directly instead.
 */
#include "app/Initializer.h"
#include "data/config/ConfigGroup.h"
#include "data/config/LocalSaver.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "engine/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/AudioManager.h"
#include "services/BackEnds.h"
#include "services/cloud/AndroidSaveGameServices.h"
#include "services/local/LocalCore.h"
#include "services/local/LocalPlayers.h"
#include "services/local/LocalRemote.h"
#include "services/store/StoreService.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

/// A store that answers at once, and counts what it was asked.
struct CountingStore : StoreService {
    Shared<Task<UpdateInfo>> RequestUpdateInfo() override {
        ++requests;
        // Being offline is a task that has completed with a fault, not one that stays pending, so
        // the caller gets its answer at once in both cases.
        if (!answers) return MakeShared<Task<UpdateInfo>>(Task<UpdateInfo>{{.isCompleted = true, .fault = "Offline"}});
        return Task<UpdateInfo>::Completed({.availability = availability});
    }
    Shared<TaskState> StartFlexibleUpdate(const UpdateInfo&) override {
        ++downloads;
        return Task<bool>::Completed();
    }
    void CompleteUpdate() override { ++installs; }
    Shared<Task<ReviewTicket>> RequestReviewFlow() override { return Task<ReviewTicket>::Completed(); }
    Shared<TaskState> LaunchReviewFlow(const ReviewTicket&) override { return Task<bool>::Completed(); }

    bool answers = true;
    UpdateAvailability availability = UpdateAvailability::NotAvailable;
    int requests = 0;
    int downloads = 0;
    int installs = 0;
};

// Raises the flag only when its own call of IEInit has ended, which lets a test see whether that
// call had to wait. The arguments are taken by value, so the suspended routine keeps its own
// references to them.
Routine IEJoin(Ref<Initializer> initializer, Shared<bool> ended) {
    co_await initializer->IEInit();
    *ended = true;
}

class StartUpTest : public GameDataTest {
protected:
    /// Starts from the splash, with empty scenes to go to. Gives the seconds until one of them is loaded.
    double Start(const Action<>& prepare = {}) {
        Restart();
        Assets::Put("Scenes/SceneHome", "{}");
        Assets::Put("Scenes/SceneBattle", "{}");
        // Runs after the default scenes are put in, so that a test can replace them, and before
        // the splash loads, so that start-up sees what was prepared.
        prepare();
        Scenes::LoadNow("SceneSplash");
        // The wait ends once the active scene has a build index above 0, and fails after 30
        // seconds.
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveBuildIndex() > 0; }, 30));
        return Time::UnscaledElapsed();
    }
};

TEST_F(StartUpTest, ANewPlayerGoesToBattleWhateverTheServicesDo) {
    // Services that fail may take no longer than ones that work. Silent ones have to be waited
    // out, hence the 10.5 seconds, but start-up must still reach Done.
    for (const auto& [behaviour, longest] :
         {std::pair{Behaviour::Work, 1.5}, {Behaviour::Fail, 1.5}, {Behaviour::StaySilent, 10.5}}) {
        const double seconds = Start([behaviour] {
            PerRun<LocalCore>().behaviour = PerRun<LocalRemote>().behaviour = PerRun<LocalPlayers>().behaviour =
                behaviour;
        });
        EXPECT_LT(seconds, longest);
        EXPECT_EQ(Scenes::ActiveName(), "SceneBattle");
        EXPECT_EQ(Initializer::Instance()->initState, Initializer::InitState::Done);
    }
}

TEST_F(StartUpTest, ACloudSaveOfAHigherLevelReplacesALostOne) {
    SignIn();
    ReachLevel(5);
    Game().Save(true);
    RunSeconds(1);

    // The preferences are wiped between the restart and the splash, so level 5 can come back only
    // from the cloud. Arriving at home instead of in the battle shows that the restored progress
    // also decided the scene.
    Start([] { Preferences::DeleteAll(); });
    EXPECT_EQ(Progress().PlayerLevel(), 5);
    EXPECT_EQ(Scenes::ActiveName(), "SceneHome");
}

TEST_F(StartUpTest, HomeFadesInAndTurnsTheSharedSkyForTheBattlesToKeep) {
    // With this tutorial finished the game starts at home, where a new player would be sent to
    // battle.
    Game().TutorialsGroup().Finish(TutorialId::Battle_Control);
    Game().Save(true);
    Start([] {
        Assets::Put("Test/Sky", R"({"Sky": {"floats": {"_Rotation": 130}}})");
        // Replaces the empty home scene from Start with one that has a sky to turn at a speed of
        // 10 and an audio manager.
        Assets::Put("Scenes/SceneHome",
                    R"({"children": {"Entry": {"SceneHome": {"m_SkyMat": "Test/Sky#Sky", "m_Speed": 10}},
                        "Audio": {"extends": "Sounds/AudioManager"}}})");
    });
    ASSERT_EQ(Scenes::ActiveName(), "SceneHome");
    const Asset<Material> sky = Assets::Require<Material>("Test/Sky#Sky");
    RunSeconds(1);
    const float before = sky->GetFloat("_Rotation");
    EXPECT_LT(before, 130) << "the turn starts from nothing";
    RunSeconds(2);
    // Two seconds at a speed of 10 make 20 degrees. Measuring the difference leaves out whatever
    // was turned before.
    EXPECT_NEAR(sky->GetFloat("_Rotation") - before, 20, 0.5f);
    const float volume = AudioManager::Instance()->MasterVolume();
    // Three seconds have been run by now, so an even rise over eight would stand near 0.375. The
    // wide bounds only ask that it is neither silent nor finished.
    EXPECT_TRUE(volume > 0.1f && volume < 0.9f) << "rising over eight seconds: " << volume;
    RunSeconds(6);
    EXPECT_EQ(AudioManager::Instance()->MasterVolume(), 1);

    Scenes::LoadNow("SceneBattle");
    const float left = sky->GetFloat("_Rotation");
    RunSeconds(1);
    // The comparison is exact, because once home is left nothing may turn the material any more,
    // and it must not be reset either.
    EXPECT_EQ(sky->GetFloat("_Rotation"), left);
}

TEST_F(StartUpTest, PausingSchedulesTheRemindersUnlessTheyAreSwitchedOff) {
    Start();
    Runtime::Pause(true);
    const auto& scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 16u);
    EXPECT_EQ((scheduled.front().fireTime - Clock::Now()).TotalHours(), 9);
    EXPECT_EQ((scheduled.back().fireTime - Clock::Now()).TotalHours(), 186);

    Runtime::Pause(false);
    Game().TimeChestsGroup().ActiveRandomTimeGift(100, 1);
    Runtime::Pause(true);
    const auto& withChest = Notifications::Scheduled();
    // One more than the 16 before, not 33, so the reminders of the first pause do not pile up. The
    // chest's reminder is last in the list though it is due in 2 hours, so the list is not in
    // order of time.
    ASSERT_EQ(withChest.size(), 17u);
    EXPECT_EQ((withChest.back().fireTime - Clock::Now()).TotalHours(), 2) << "when the chest is ready";

    // The game has to be resumed first, so that the next pause is a new one and reads the changed
    // setting.
    Runtime::Pause(false);
    Game().ConfigGroup().SetEnabledNoti(false);
    Runtime::Pause(true);
    EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST_F(StartUpTest, ASecondRunInTheSameFrameEndsAtOnceAndTheFirstGoesThroughEveryState) {
    Restart();
    Assets::Put("Scenes/SceneBattle", "{}");
    Scenes::LoadNow("SceneSplash");
    const Ref<Initializer> initializer = Initializer::Instance();
    ASSERT_TRUE(initializer);
    List<Initializer::InitState> states;
    // This run is started by hand before any frame has passed, with a callback that notes each
    // state. The list it writes to must outlive the routine.
    Routines::Start(initializer->IEInit([&states](Initializer::InitState state) { states.push_back(state); }));
    const auto secondEnded = MakeShared<bool>(false);
    Routines::Start(IEJoin(initializer, secondEnded));
    EXPECT_TRUE(*secondEnded) << "without waiting for the first run";
    // The second call has ended although nothing is ready yet. A caller that needs the game's data
    // must therefore look at Initialized, not at the end of IEInit.
    EXPECT_FALSE(initializer->Initialized());

    ASSERT_TRUE(RunUntil([initializer] { return initializer->Initialized(); }, 15));
    using enum Initializer::InitState;
    EXPECT_THAT(states, testing::ElementsAre(Start, InitServices, InitPlayerData, Done));
    EXPECT_TRUE(Game().Initialized());

    const auto laterEnded = MakeShared<bool>(false);
    Routines::Start(IEJoin(initializer, laterEnded));
    EXPECT_TRUE(*laterEnded);
    // A call after the end does no work again: the list still holds the four states of the first
    // run.
    EXPECT_EQ(states.Count(), 4);
}

TEST_F(StartUpTest, TheUpdateCheckRunsWhenSwitchedOnAndDueOrOnATestersDevice) {
    struct Case {
        const char* remote;
        double hoursSinceCheck;  ///< Below 0: never checked.
        bool answers;
        UpdateAvailability availability;
        int requests;
        int installs;
        bool stamped;
    };
    constexpr const char* kOn = R"({"IN_APP_UPDATE":true})";
    // The list of devices is itself JSON inside a JSON string, hence the escaped quotes.
    constexpr const char* kOnForTester =
        R"({"IN_APP_UPDATE":true,"TEST_DEVICE_IDS":"[\"0123456789ABCDEF0123456789ABCDEF\"]"})";
    // A check 13 hours old is due again and one 1 hour old is not, except on a tester's device. In
    // the last case the request fails, so no time is stamped and the next check is not put off.
    const Case cases[] = {
        {"{}", -1, true, UpdateAvailability::Available, 0, 0, false},
        {kOn, -1, true, UpdateAvailability::Available, 1, 1, true},
        {kOn, 13, true, UpdateAvailability::NotAvailable, 1, 0, true},
        {kOn, 1, true, UpdateAvailability::Available, 0, 0, false},
        {kOnForTester, 1, true, UpdateAvailability::Available, 1, 1, true},
        {kOn, -1, false, UpdateAvailability::Available, 1, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.remote + std::string(" ") + std::to_string(test.hoursSinceCheck));
        // Written before the relaunch, so that the new run starts with these remote values.
        Files::Write(Files::DataFolder() / LocalRemote::kFileName, test.remote);
        Relaunch();
        const DateTime lastCheck =
            test.hoursSinceCheck < 0 ? DateTime::MinValue() : Clock::Now().AddHours(-test.hoursSinceCheck);
        LocalSaver::LastTimeCheckUpdate().SetValue(lastCheck);
        CountingStore store;
        store.answers = test.answers;
        store.availability = test.availability;
        // The store lives on the stack of this round, so the back end's own store must be put back
        // before the round ends. The frames in between let the check finish while the counting
        // store is still in place.
        StoreService* const local = std::exchange(BackEnds::Get().store, &store);
        Initializer::CheckUpdateAsync();
        RunFrames(3);
        BackEnds::Get().store = local;

        EXPECT_EQ(store.requests, test.requests);
        // Downloads are held against the same number as installs, since an update that is fetched
        // must also be installed.
        EXPECT_EQ(store.downloads, test.installs);
        EXPECT_EQ(store.installs, test.installs);
        EXPECT_EQ(LocalSaver::LastTimeCheckUpdate().Value() != lastCheck, test.stamped);
    }
}

}  // namespace
}  // namespace BW
