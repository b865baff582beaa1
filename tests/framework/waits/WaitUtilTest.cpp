/*
 * Checks the scheduler behind countdowns, conditions, updaters and queued actions, which a
 * mediator advances once per frame. Most callbacks append a letter to a shared trace, so one
 * string shows both what ran and in which order. Tests register work first and then step frames,
 * and the mediator switches itself off when nothing is left to do.
 */
#include "framework/waits/WaitUtil.h"

#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"
#include "framework/waits/CoroutineMediator.h"
#include "framework/waits/CoroutineUtil.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::SizeIs;

class WaitUtilTest : public EngineTest {
protected:
    // The generic parameters let one callback fit every action type used here, whatever arguments
    // it is given. It captures the fixture, so it must not outlive the test.
    auto Note(char mark) {
        return [this, mark](auto...) { m_Trace += mark; };
    }

    Shared<WaitUtil::CountdownEvent> Countdown(int id, float seconds, Action<float> action) {
        const auto countdown = MakeShared<WaitUtil::CountdownEvent>(id);
        countdown->waitTime = seconds;
        countdown->doSomething = action;
        return WaitUtil::Start(countdown);
    }

    std::string m_Trace;
};

struct Ticker : IUpdate {
    void Update(float) override { onTick(); }
    Action<> onTick;
};

TEST_F(WaitUtilTest, OneStepRunsCountdownsConditionsUpdatersAndOneQueuedAction) {
    Ticker ticker;
    ticker.onTick = Note('u');
    WaitUtil::Enqueue(Note('1'));
    WaitUtil::Enqueue(Note('2'));
    WaitUtil::AddUpdate(ticker);
    WaitUtil::AddUpdate(ticker);
    WaitUtil::Start([] { return Time::FrameCount() == 2; }, Note('T'))->onUpdate = Note('w');
    WaitUtil::Start(0, Note('a'));
    WaitUtil::Start(0, Note('b'));
    RunFrames(2);
    // The first frame gives "bawu1": countdowns newest first, then the condition's update, the
    // updater and one queued action. The second gives "Tu2", as the condition now holds. The
    // ticker was added twice but runs once per frame.
    EXPECT_EQ(m_Trace, "bawu1Tu2");

    WaitUtil::RemoveUpdate(ticker);
    RunFrames();
    EXPECT_FALSE(CoroutineMediator::Instance()->IsEnabled());
    // New work wakes the mediator that had just gone idle.
    WaitUtil::Enqueue(Note('3'));
    RunFrames();
    EXPECT_EQ(m_Trace, "bawu1Tu23");
}

TEST_F(WaitUtilTest, AnIdIsASlotEvenFromInsideItsOwnAction) {
    Countdown(7, 1, Note('x'));
    RunSeconds(0.5f);
    // Starting id 7 again replaces the first countdown, so 'x' never runs. This one ends at 1.5
    // seconds and its action reuses the id, so 'y' is due at 2.5: absent at 2.4, present at 2.6.
    Countdown(7, 1, [&](float) { Countdown(7, 1, Note('y')); });
    RunSeconds(1.9f);
    EXPECT_EQ(m_Trace, "");
    RunSeconds(0.2f);
    EXPECT_EQ(m_Trace, "y");
}

TEST_F(WaitUtilTest, AnActionMayRemoveOthersWithoutSkippingOrRepeatingAny) {
    const auto first = WaitUtil::Start(0, Note('a'));
    const auto slow = WaitUtil::Start(1, Note('b'));
    Countdown(5, 0, Note('c'));
    WaitUtil::Start(0, Note('d'));
    // Started last, this runs first. It removes 'a' and 'c' before their turn, and the countdown
    // it adds waits for the next frame. The slow one must still advance by exactly one frame,
    // despite the list changing during the walk.
    WaitUtil::Start(0, [&](float) {
        WaitUtil::RemoveCountdownEvent(first);
        WaitUtil::RemoveCountdownEvent(5);
        WaitUtil::Start(0, Note('n'));
    });
    RunFrames();
    EXPECT_EQ(m_Trace, "d");
    EXPECT_FLOAT_EQ(slow->Elapsed(), kFrame);
    RunFrames();
    EXPECT_EQ(m_Trace, "dn");
}

TEST_F(WaitUtilTest, RestartsDropTheOverrunAndBreaksDropTheAction) {
    List<int> frames;
    Countdown(0, 0.25f, [&](float) { frames.push_back(Time::FrameCount()); })->autoRestart = true;
    // Id 0 is not a slot: this countdown does not replace the one above.
    Countdown(0, 0, Note('x'))->breakCondition = [] { return true; };
    for (int i = 0; i < 9; ++i) Runtime::Step(0.1);
    // Steps of 0.1 pass 0.25 at frame 3, and each restart begins from zero. Carrying the extra
    // 0.05 over would bring the third call to frame 8.
    EXPECT_THAT(frames, ElementsAre(3, 6, 9));
    EXPECT_EQ(m_Trace, "");
}

TEST_F(WaitUtilTest, OnlyUnscaledWaitsCountAStoppedGameAndASuspensionCountsOnce) {
    Time::SetScale(0);
    const auto scaled = WaitUtil::Start(100, Note('s'));
    const auto unscaled = WaitUtil::Start(100, true, Note('u'));
    RunSeconds(1);
    Runtime::Pause(true);
    Runtime::Pause(false);
    // The 30 seconds away are added once to the 1 already counted, giving 31 rather than 61.
    Runtime::Step(30);
    EXPECT_EQ(scaled->Elapsed(), 0);
    EXPECT_NEAR(unscaled->Elapsed(), 31, 0.01f);
}

TEST_F(WaitUtilTest, AnIdleSpellAfterAPauseIsNotChargedToTheNextCountdown) {
    WaitUtil::Enqueue(nullptr);
    RunFrames(2);
    Runtime::Pause(false);
    // The mediator is idle during these 5 seconds. Charged to the next countdown, they would end
    // its 1 second wait at once.
    RunSeconds(5);
    WaitUtil::Start(1, true, Note('x'));
    RunSeconds(0.5f);
    EXPECT_EQ(m_Trace, "");
}

TEST_F(WaitUtilTest, AThrowEndsTheStepAndTheRecordIsTriedAgain) {
    bool broken = true;
    WaitUtil::Enqueue(Note('q'));
    WaitUtil::Start(0, [&](float) {
        // The flag is cleared before the throw, so just the first try fails. That frame ends
        // before the queue is reached; the next runs 'c' and then 'q'.
        if (std::exchange(broken, false)) throw std::runtime_error("once");
        m_Trace += 'c';
    });
    RunFrames(2);
    EXPECT_EQ(m_Trace, "cq");
    EXPECT_THAT(Faults::Take(), SizeIs(1));
}

TEST_F(WaitUtilTest, WorkLapsesWithItsReceiver) {
    {
        // The ticker dies at the end of this block, and the updater, countdown and condition bound
        // to it must go with it, leaving the mediator nothing to do.
        Ticker gone;
        WaitUtil::AddUpdate(gone);
        Countdown(0, 1, Bind(&gone, Note('x')))->autoRestart = true;
        WaitUtil::Start(Bind(&gone, [] { return false; }), Note('x'));
    }
    RunFrames();
    EXPECT_FALSE(CoroutineMediator::Instance()->IsEnabled());
}

TEST_F(WaitUtilTest, OnlyTheScenesOwnMediatorDiesWithIt) {
    const auto local = MakeShared<WaitUtil::CountdownEvent>();
    local->doSomething = Note('x');
    // This countdown belongs to the old scene and is dropped with it, so 'x' never appears. The
    // coroutine and the task waiting on it outlive the change and give 'r', then 't'.
    CoroutineMediatorForScene::Instance()->WaitForSecond(local);
    WaitUtil::WaitTask(CoroutineUtil::StartCoroutine(CoroutineUtil::WaitForAction(1, Note('r'))), Note('t'));

    Assets::Put("Scenes/Next", "{}");
    Scenes::LoadNow("Next");
    RunSeconds(1.1f);
    EXPECT_EQ(m_Trace, "rt");
    EXPECT_EQ(CoroutineMediatorForScene::Instance()->Owner().SceneName(), "Next");
}

}  // namespace
}  // namespace Orvik
