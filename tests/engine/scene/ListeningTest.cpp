/*
 * Checks that a component type knows whether it, or a base, overrides the touch or placement
 * hooks, and that an object tells touches and moves to just those components. Hearers and watchers
 * append their numbers to one Heard list, which shows who was told and in what order. The touch
 * test plays each row twice, on a freshly built object: first with a plain walk over the
 * components, whose notes are the expected result, then with VisitTouchHearers.
 */
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Heard {
    List<int> numbers;
};

/// Notes its number when it is told of a touch, then runs `onHear`.
class Hearer : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override {
        // Noted before onHear runs, because a hook may destroy this very component; nothing here
        // reads a member after the call.
        PerRun<Heard>().numbers.push_back(number);
        onHear();
    }

    int number = 0;
    Action<> onHear;
};

/// Keeps Component's own touch hooks.
class Deaf : public Component {
    // Overrides a hook that is neither a touch nor a placement one, so its type must have both
    // flags false.
    void OnUpdate() override {}
};

class HearerByBirth : public Hearer {};

/// Hears collisions only, through a hook that it keeps to itself.
class PrivateListener : public Component {
    void OnCollisionEnter(const Collision& /*collision*/) override {}
};

/// Notes its number when its object moves.
class Watcher : public Component {
public:
    int number = 0;

private:
    void OnPlacementChanged() override { PerRun<Heard>().numbers.push_back(number); }
};

TEST(Listening, AClassListensIfItOrABaseOverridesTheHook) {
    const std::tuple<const char*, const ComponentType&, bool, bool> classes[] = {
        {"an override", ComponentType::Of<Hearer>(), true, false},
        {"a base's override", ComponentType::Of<HearerByBirth>(), true, false},
        {"a private override", ComponentType::Of<PrivateListener>(), true, false},
        {"a private override of a protected hook", ComponentType::Of<Watcher>(), false, true},
        {"a base's private override of a protected hook", ComponentType::Of<SphereCollider>(), false, true},
        {"other overrides", ComponentType::Of<Deaf>(), false, false},
        {"none", ComponentType::Of<Component>(), false, false},
    };
    for (const auto& [name, type, hears, watches] : classes) {
        EXPECT_EQ(type.hearsTouches, hears) << name;
        EXPECT_EQ(type.watchesPlacement, watches) << name;
    }
}

/// Builds an object from a pattern of hearers ('h') and deaf components ('.'), numbered by place, and lets a row
/// change it before and during the walk.
class ListeningTest : public EngineTest {
protected:
    struct Case {
        const char* name;
        // An 'h' makes a Hearer and any other character a Deaf; ".h.hh" gives hearers numbered 1,
        // 3 and 4.
        std::string pattern;
        /// Runs before the walk, with the object and its components as made.
        std::function<void(SceneObject&, List<Ref<Component>>&)> prepare;
    };

    /// What the hearers note, in order, when the object is told of a touch by `walk`.
    template <class Walk>
    List<int> Play(const Case& row, Walk walk) {
        const Ref<SceneObject> object = SceneObject::Create("Object");
        // Runs parallel to the pattern and keeps its entries when a component is destroyed, so
        // made[5] still means place 5.
        List<Ref<Component>> made;
        for (std::size_t i = 0; i < row.pattern.size(); ++i) {
            if (row.pattern[i] == 'h') {
                const Ref<Hearer> hearer = object->AddComponent<Hearer>();
                hearer->number = static_cast<int>(i);
                made.push_back(hearer);
            } else {
                made.push_back(object->AddComponent<Deaf>());
            }
        }
        if (row.prepare) row.prepare(*object, made);
        walk(*object);
        object->DestroyImmediately();
        // Hands the notes over and leaves the list empty, so the next Play starts from nothing.
        return std::exchange(PerRun<Heard>().numbers, {});
    }

    Ref<SphereCollider> m_Other = SceneObject::Create("Other")->AddComponent<SphereCollider>();
};

using Made = List<Ref<Component>>;

/// The hook of the hearer at that place.
Action<>& OnHear(Made& made, int place) {
    return made[place].As<Hearer>()->onHear;
}

TEST_F(ListeningTest, TellsTheSameHearersInTheSameOrderAsAWalkOfEveryComponent) {
    // Hearers stand at 60, 62, 63, 65, 67 and 69; place 63 is the last noted one, so three fall
    // inside and three beyond.
    const std::string past = std::string(60, '.') + "h.hh.h.h.h";  // Seventy, some beyond the noted places.
    const Case cases[] = {
        {"none", "", nullptr},
        {"deaf only", "...", nullptr},
        {"mixed", ".h.hh", nullptr},
        {"beyond the noted places", past, nullptr},
        {"some destroyed first", "h.h.hh",
         [](SceneObject&, Made& made) {
             made[1]->DestroyComponentImmediately();
             made[0]->DestroyComponentImmediately();
         }},
        {"one destroyed moves one beyond the noted places in", past,
         [](SceneObject&, Made& made) {
             // With two deaf ones gone, hearer 65 shifts to place 63, the last noted one, yet
             // still notes 65.
             made[3]->DestroyComponentImmediately(), made[5]->DestroyComponentImmediately();
         }},
        {"the last of the noted destroyed", past,
         [](SceneObject&, Made& made) { made[63]->DestroyComponentImmediately(); }},
        {"some added after", ".h",
         [](SceneObject& object, Made&) {
             object.AddComponent<Deaf>();
             object.AddComponent<Hearer>()->number = 7;
         }},
        {"switched off before", "hh", [](SceneObject& object, Made&) { object.SetActive(false); }},
        {"a hook switches the object off", "h.hh",
         [](SceneObject& object, Made& made) { OnHear(made, 0) = [&object] { object.SetActive(false); }; }},
        {"a hook switches the parent off", "hhh",
         [](SceneObject& object, Made& made) {
             const Ref<SceneObject> parent = SceneObject::Create("Parent");
             object.SetParent(parent);
             // Captured by value, since the local Ref ends with prepare; hooks that capture `made`
             // or `object` by reference refer to what Play keeps until the walk is over.
             OnHear(made, 1) = [parent] { parent->SetActive(false); };
         }},
        {"a hook destroys itself", "h.hh",
         [](SceneObject&, Made& made) { OnHear(made, 2) = [&made] { made[2]->DestroyComponentImmediately(); }; }},
        {"a hook destroys one before it", "..h.hh",
         [](SceneObject&, Made& made) { OnHear(made, 2) = [&made] { made[0]->DestroyComponentImmediately(); }; }},
        {"a hook destroys a later hearer", "hh.h",
         [](SceneObject&, Made& made) { OnHear(made, 0) = [&made] { made[1]->DestroyComponentImmediately(); }; }},
        {"a hook destroys one beyond the noted places", past,
         [](SceneObject&, Made& made) { OnHear(made, 62) = [&made] { made[10]->DestroyComponentImmediately(); }; }},
        {"a hook adds a hearer and a deaf one", "h.",
         [](SceneObject& object, Made& made) {
             // The plain walk rereads the count at each step, so it reaches the hearer added
             // behind it and notes 0, 9.
             OnHear(made, 0) = [&object] {
                 object.AddComponent<Deaf>();
                 object.AddComponent<Hearer>()->number = 9;
             };
         }},
    };
    // The yardstick: activity and count are read again before each call, so a hook that switches
    // the object off ends the walk, and a component added on the way is reached.
    const auto everyComponent = [this](SceneObject& object) {
        for (int i = 0; object.IsActive() && i < object.ComponentCount(); ++i)
            object.ComponentAt(i).OnTriggerEnter(*m_Other);
    };
    const auto hearers = [this](SceneObject& object) {
        object.VisitTouchHearers([this](Component& component) { component.OnTriggerEnter(*m_Other); });
    };
    for (const Case& row : cases) {
        const List<int> expected = Play(row, everyComponent);
        EXPECT_EQ(Play(row, hearers), expected) << row.name;
    }
}

TEST_F(ListeningTest, AMoveIsToldToThoseThatWatchItAndNoOthers) {
    const Ref<SceneObject> object = SceneObject::Create("Object");
    object->WatchPlacement();
    List<Ref<Component>> made;
    List<int> expected;
    for (int i = 0; i < 70; ++i) {
        // Watchers take every third place up to 60 and all of 63 to 69, so they lie on both sides
        // of the last noted place.
        if (i % 3 == 0 || i > 62) {
            const Ref<Watcher> watcher = object->AddComponent<Watcher>();
            watcher->number = i;
            made.push_back(watcher);
            if (i != 63) expected.push_back(i);
        } else {
            made.push_back(object->AddComponent<Deaf>());
        }
    }
    // Removes a watcher at the last noted place, then a deaf one near the front, so the watchers
    // behind both shift by two places while their numbers stay.
    made[63]->DestroyComponentImmediately();
    made[1]->DestroyComponentImmediately();
    object->Position();  // A pose that nobody has read since it went stale is not marked again.
    object->SetPosition({1, 0, 0});
    // Nothing clears the list first, so a notice before the move, or a second one to the same
    // watcher, would fail here too.
    EXPECT_EQ(PerRun<Heard>().numbers, expected);
}

}  // namespace
}  // namespace Engine
