/*
 * Pins down equality between references, raw pointers and empty values, then shows that a list's
 * searches follow the same rules. Targets are retired while their memory stays valid, so the
 * address of a dead object can still be compared.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/List.h"

namespace Engine {
namespace {

/// Dies as destruction does, while its memory lives on to the end of the frame.
struct Mortal : Object {
    void Die() { Retire(); }
};

TEST(RefTest, ComparesByTargetAndCountsEveryEmptyOneEqual) {
    Mortal a, b, dead, reborn;
    // Both are taken while their targets live; toDead becomes empty only through the Die call
    // below.
    const Ref<Mortal> toA = a, toDead = dead;
    dead.Die();

    struct Case {
        const char* name;
        bool equal;
        bool expected;
    };
    // A destroyed target makes a reference equal to an unset one and to null, but no longer to the
    // pointer it was made from.
    const Case cases[] = {
        {"same target", toA == Ref<Mortal>(a), true},
        {"other target", toA == Ref<Mortal>(b), false},
        {"base and derived", Ref<Object>(a) == toA, true},
        {"destroyed and never set", toDead == Ref<Mortal>(), true},
        {"never set and destroyed", Ref<Mortal>() == toDead, true},
        {"destroyed and live", toDead == toA, false},
        {"live and destroyed", toA == toDead, false},
        {"pointer to the target", toA == &a, true},
        {"pointer to another", toA == &b, false},
        {"empty and no pointer", toDead == static_cast<const Object*>(nullptr), true},
        {"live and no pointer", toA == static_cast<const Object*>(nullptr), false},
        {"destroyed and its own pointer", toDead == &dead, false},
        {"never set and a destroyed pointer", Ref<Mortal>() == &dead, false},
    };
    for (const Case& test : cases) EXPECT_EQ(test.equal, test.expected) << test.name;
}

TEST(RefTest, AListFindsALiveTargetAmongDestroyedOnes) {
    Mortal first, second, third;
    List<Ref<Mortal>> list = {first, second, third};
    second.Die();

    EXPECT_EQ(list.IndexOf(Ref<Mortal>(third)), 2);
    EXPECT_EQ(list.IndexOf(&third), 2);
    // The empty reference matches the slot of the destroyed second element.
    EXPECT_EQ(list.IndexOf(Ref<Mortal>()), 1);
    // A raw pointer to a destroyed object finds nothing, not even its own slot.
    EXPECT_EQ(list.IndexOf(&second), -1);
    EXPECT_TRUE(list.Remove(Ref<Mortal>(first)));
    // Removing the first element moved the third from 2 to 1.
    EXPECT_EQ(list.IndexOf(&third), 1);
}

}  // namespace
}  // namespace Engine
