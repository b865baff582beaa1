/*
 * Registers listeners for ScoreEvent, raises events and adds up the points each listener heard.
 * Listeners are kept by the dispatcher across calls, so the sums show who was registered at the
 * time of each raise.
 */
#include "framework/events/EventDispatcher.h"

#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

struct ScoreEvent : BaseEvent {
    int points = 0;
};
struct BonusEvent : ScoreEvent {};

struct Listener : Object {
    void OnScore(ScoreEvent event) {
        // Zeroes the event it was handed. If receivers shared one event, the next listener would
        // hear 0.
        heard += std::exchange(event.points, 0);
        then();
    }

    int heard = 0;
    Action<> then;
};

class EventDispatcherTest : public EngineTest {
protected:
    static void Add(Listener& listener) { EventDispatcher::AddListener<ScoreEvent>(&listener, &Listener::OnScore); }
    static void Remove(Listener& listener) {
        EventDispatcher::RemoveListener<ScoreEvent>(&listener, &Listener::OnScore);
    }
    static void Score(int points) { EventDispatcher::Raise(ScoreEvent{.points = points}); }

    Listener a, b, c;
};

TEST_F(EventDispatcherTest, EachReceiverHearsItsExactTypeOnceWithACopyOfItsOwn) {
    for (Listener* listener : {&a, &b, &a}) Add(*listener);
    Remove(c);
    Score(5);
    // A listener for the base type does not hear a derived event, so the 100 points reach nobody.
    EventDispatcher::Raise(BonusEvent{{.points = 100}});
    EXPECT_THAT((List<int>{a.heard, b.heard}), ElementsAre(5, 5));
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 2);

    EXPECT_ANY_THROW(EventDispatcher::AddListener<ScoreEvent>(nullptr));
    Restart();
    EXPECT_EQ(EventDispatcher::DelegateLookupCount(), 0);
}

TEST_F(EventDispatcherTest, ChangesMadeByAHandlerCountFromTheNextRaise) {
    Add(a);
    Add(b);
    a.then = [&] {
        Remove(b);
        Add(c);
    };
    // b is removed during this raise but still hears its 1, and c is added but hears nothing until
    // the 10.
    Score(1);
    Score(10);
    EXPECT_THAT((List<int>{a.heard, b.heard, c.heard}), ElementsAre(11, 1, 10));
}

TEST_F(EventDispatcherTest, AThrowReachesTheRaiserAndStopsOnlyThatDelivery) {
    Add(a);
    Add(b);
    a.then = [] { throw std::runtime_error("broken view"); };
    EXPECT_THROW(Score(1), std::runtime_error);
    a.then = nullptr;
    Score(10);
    // b would have 11 if the first delivery had gone on past the throw.
    EXPECT_EQ(b.heard, 10);
}

}  // namespace
}  // namespace Orvik
