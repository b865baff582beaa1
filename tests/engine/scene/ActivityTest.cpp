#include <random>

#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Knows from its own hooks whether it runs.
class Runner : public Component {
public:
    bool running = false;

private:
    void OnEnable() override { running = true; }
    void OnDisable() override { running = false; }
};

REGISTER_COMPONENT(Runner);

/// What the switches say, read up the whole way: an object is active when it and every object above it are.
bool ActiveByItsAncestors(Ref<SceneObject> object) {
    for (Ref<SceneObject> at = object; at; at = at->Parent()) {
        if (!at->IsActiveSelf()) return false;
    }
    return true;
}

using ActivityTest = EngineTest;

// Switching an object passes by the children whose own switch is off, once it knows them; every way of changing the
// children or their switches must keep what it knows true.
TEST_F(ActivityTest, ObjectsAreActiveExactlyWhenTheirSwitchesAndTheirAncestorsSaySo) {
    List<Ref<SceneObject>> objects = {Spawn(R"({"name": "root", "Runner": {}})")};
    // More children than the parent notes, some of them off from the start.
    for (int i = 0; i < 40; ++i) {
        const Ref<SceneObject> child = SceneObject::Create("child", objects[i % 3]);
        child->AddComponent<Runner>();
        if (i % 4 == 1) child->SetActive(false);
        objects.push_back(child);
    }

    std::mt19937 random(7);
    const auto pick = [&] { return objects[std::uniform_int_distribution<int>(0, objects.Count() - 1)(random)]; };
    const std::function<void()> changes[] = {
        [&] { pick()->SetActive(false); },
        [&] { pick()->SetActive(true); },
        [&] {
            const Ref<SceneObject> object = pick(), parent = pick();
            if (!parent->IsWithin(*object)) object->SetParent(parent);
        },
        [&] { pick()->SetParent(nullptr); },
        [&] { pick()->SetSiblingIndex(std::uniform_int_distribution<int>(0, 40)(random)); },
        [&] { objects.push_back(SceneObject::Create("new", pick())); },
        [&] {
            const Ref<SceneObject> object = pick();
            if (object != objects[0]) object->DestroyImmediately();
            objects.RemoveIf([](const Ref<SceneObject>& each) { return !each; });
        },
    };
    for (int step = 0; step < 3000; ++step) {
        if (objects.empty()) objects.push_back(SceneObject::Create("new"));
        changes[std::uniform_int_distribution<int>(0, std::size(changes) - 1)(random)]();
        for (const Ref<SceneObject>& object : objects) {
            ASSERT_EQ(object->IsActive(), ActiveByItsAncestors(object)) << "step " << step;
            if (const Ref<Runner> runner = object->GetComponent<Runner>()) {
                ASSERT_EQ(runner->running, object->IsActive()) << "step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace Engine
