/*
 * Runs coroutines frame by frame to fix how long each wait lasts, what ends a routine, and how an
 * exception leaves a chain of them. A routine runs at once up to its first real wait when started,
 * so the counts below begin at 1 before a frame has passed.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Worker : public Component {
public:
    Routine IECount(int* count) {
        for (;; co_await NextFrame()) ++*count;
    }

    Routine IEDoThenNote(Action<> action, std::string* notes) {
        co_await NextFrame();
        action();
        *notes += "finished the step";
        // The condition already holds, yet a routine stopped during the action must not get past
        // this line.
        co_await Until([] { return true; });
        *notes += ", and went on";
    }
};

Routine IEInstant() {
    co_return;
}

template <class Awaitable>
Routine IEAwait(Awaitable awaitable) {
    co_await awaitable;
}

Routine IEFail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

class RoutineTest : public EngineTest {
protected:
    Ref<Worker> m_Worker = SceneObject::Create("Worker")->AddComponent<Worker>();
};

TEST_F(RoutineTest, WaitsCostExactlyTheirFrames) {
    // Waiting on something already finished is free, whereas Seconds(0) still costs one frame.
    const std::pair<Routine (*)(), int> cases[] = {
        {[] { return IEAwait(IEInstant()); }, 0},
        {[] { return IEAwait(While([] { return false; })); }, 0},
        {[] { return IEAwait(Seconds(0)); }, 1},
        {[] { return IEAwait(Seconds(0.0225f)); }, 2},
        {[] { return IEAwait(Routines::Start(IEAwait(RealSeconds(0.04f)))); }, 3},
    };
    for (const auto& [routine, frames] : cases) {
        const int start = Time::FrameCount();
        const RoutineHandle handle = Routines::Start(routine());
        RunUntil([&] { return !handle.IsRunning(); });
        EXPECT_EQ(Time::FrameCount() - start, frames);
    }
}

TEST_F(RoutineTest, EachLifetimeEndsWhenItShould) {
    int plain = 0, lasting = 0, free = 0;
    m_Worker->StartRoutine(m_Worker->IECount(&plain));
    m_Worker->StartLastingRoutine(m_Worker->IECount(&lasting));
    Routines::Start(m_Worker->IECount(&free));
    const auto counts = [&] { return Vec3i(plain, lasting, free); };

    // Disabling the component stops none of the three: each goes from 1 to 2.
    m_Worker->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(counts(), Vec3i(2, 2, 2));

    // Deactivating the object ends the plain routine for good, and one started while inactive
    // never counts. The lasting one goes on to 3.
    m_Worker->Owner().SetActive(false);
    m_Worker->StartRoutine(m_Worker->IECount(&plain));
    m_Worker->Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(counts(), Vec3i(2, 3, 3));

    // Destroying the object ends even the free routine, which runs a method of the destroyed
    // component.
    m_Worker->Owner().DestroyImmediately();
    RunFrames(2);
    EXPECT_EQ(counts(), Vec3i(2, 3, 3));
}

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStepAndNoMore) {
    RoutineHandle handle;
    // Destruction has to come last, since the other passes still need the worker.
    const Action<> ways[] = {[&] { handle.Stop(); }, [&] { m_Worker->Owner().SetActive(false); },
                             [&] { m_Worker->Owner().DestroyImmediately(); }};
    for (const Action<>& stop : ways) {
        std::string notes;
        // Undoes the deactivation left by the second way, so that the third can start its routine.
        m_Worker->Owner().SetActive(true);
        handle = m_Worker->StartRoutine(m_Worker->IEDoThenNote(stop, &notes));
        RunFrames(3);
        EXPECT_EQ(notes, "finished the step");
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAsOneFault) {
    const RoutineHandle handle = m_Worker->StartRoutine(IEAwait(IEFail()));
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    // The exception passes through two nested routines but is recorded once.
    EXPECT_THAT(Faults::Take(), testing::ElementsAre("Worker (Worker): broken"));
}

}  // namespace
}  // namespace Engine
