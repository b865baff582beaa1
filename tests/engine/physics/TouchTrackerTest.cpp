/*
 * Checks TouchTracker against a plain model. Random notes go both to the tracker and to a std::set
 * of ordered serial pairs, and after each round TakeNew must return exactly the pairs that are in
 * this round's set but not in the last one's. All proxies share one collider and differ only in
 * their serial.
 */
#include <map>
#include <random>
#include <set>

#include "engine/physics/PhysicsTest.h"
#include "engine/physics/world/TouchTracker.h"

namespace Engine {
namespace {

using Serials = TouchTracker::Serials;

class TouchTrackerTest : public PhysicsTest {
protected:
    Ref<SphereCollider> m_Collider = Place<SphereCollider>("Default", {});
};

TEST_F(TouchTrackerTest, GivesThePairsNewToEachRoundAsAPlainSetDoes) {
    // Rounds of random notes among a few colliders, in either order and often twice, some colliders switched on anew.
    struct Case {
        int colliders;
        int notesPerRound;
    };
    const Case cases[] = {{2, 1}, {3, 4}, {8, 12}, {30, 200}};

    for (const auto& [colliders, notesPerRound] : cases) {
        SCOPED_TRACE(testing::Message() << colliders << " colliders, " << notesPerRound << " notes a round");
        std::mt19937 random(colliders);
        std::vector<ColliderProxy> proxies;
        proxies.reserve(colliders);
        std::uint64_t lastSerial = 0;
        for (int i = 0; i < colliders; ++i) proxies.emplace_back(*m_Collider).serial = ++lastSerial;
        std::uniform_int_distribution<int> anyOne(0, colliders - 1);

        TouchTracker tracker;
        std::set<Serials> before;
        for (int round = 0; round < 40; ++round) {
            // Every fifth round gives one proxy a serial not used before, so its pairs count as
            // new even if it touched the same partner in the round before.
            if (round % 5 == 4) proxies[anyOne(random)].serial = ++lastSerial;
            std::set<Serials> noted;
            // Gives 0 to notesPerRound notes. After a round without any, `before` is empty and
            // every pair of the next round is new again.
            for (int n = random() % (notesPerRound + 1); n > 0; --n) {
                const ColliderProxy& a = proxies[anyOne(random)];
                const ColliderProxy& b = proxies[anyOne(random)];
                if (&a == &b) continue;
                // Points towards `a`, so that each note of a pair gives the same touch once turned.
                const Vec3 normal(static_cast<float>(a.serial) - static_cast<float>(b.serial), 0, 0);
                tracker.Note(a, b, Vec3(static_cast<float>(a.serial + b.serial)), normal);
                noted.insert(std::minmax(a.serial, b.serial));
            }

            std::vector<Serials> expected;
            // Both sets are sorted, as set_difference needs, and so is its result. The comparison
            // by index below therefore also holds TakeNew to ascending order of serials.
            std::ranges::set_difference(noted, before, std::back_inserter(expected));
            const std::vector<TouchTracker::Touch> begun = tracker.TakeNew();
            ASSERT_EQ(begun.size(), expected.size()) << "round " << round;
            for (std::size_t i = 0; i < begun.size(); ++i) {
                const TouchTracker::Touch& touch = begun[i];
                EXPECT_EQ(touch.serials, expected[i]);
                EXPECT_EQ(touch.first->serial, touch.serials.first);
                EXPECT_EQ(touch.second->serial, touch.serials.second);
                EXPECT_EQ(touch.point, Vec3(static_cast<float>(touch.serials.first + touch.serials.second)));
                // Noting serials 5 and 2 in that order gives a normal of 3, but the pair is kept
                // as (2, 5), so the normal must come back turned, as -3.
                EXPECT_EQ(touch.normal.x,
                          static_cast<float>(touch.serials.first) - static_cast<float>(touch.serials.second));
            }
            before = std::move(noted);
        }
    }
}

}  // namespace
}  // namespace Engine
