/*
 * Changes an event's listeners and an action's own target in the middle of a call, and checks who
 * still gets called.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Listener : Object {
    void Hear(int value) { heard += std::to_string(value); }

    std::string heard;
};

TEST(EventTest, ListenersMayChangeTheEventAndRaiseItAgain) {
    Event<int> event;
    Listener removed, added;
    auto destroyed = std::make_unique<Listener>();
    event.Add([&](int value) {
        // Without this guard the nested Raise(2) would come back here and recurse without end.
        if (value != 1) return;
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        destroyed.reset();
        event.Raise(2);
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), [](int) { FAIL(); });

    event.Raise(1);
    event.Raise(3);
    EXPECT_EQ(removed.heard, "1");
    // Added during the first raise, it misses 1 but hears the nested 2.
    EXPECT_EQ(added.heard, "23");
    EXPECT_EQ(event.Count(), 2);
}

TEST(EventTest, AnActionSurvivesBeingReplacedWhileItRuns) {
    std::string result;
    Action<> action;
    action = [&, text = std::string(40, 'x')] {
        // Clears the action whose captured text the next line still reads.
        action = nullptr;
        result = text;
    };
    action();
    action();
    EXPECT_EQ(result.size(), 40u);
}

}  // namespace
}  // namespace Engine
