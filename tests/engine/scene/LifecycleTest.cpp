/*
 * Checks when components get their hooks: in what order, after faults, during destruction, with
 * singletons and across a scene load. Witness components write each hook into a shared diary and
 * then call onHook, through which a test can interfere in the middle of a frame. TakeDiary returns
 * the text and empties it, so each comparison covers only what happened since the last call.
 */
#include "engine/Runtime.h"
#include "engine/scene/Singleton.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Diary {
    std::string text;
};

/// Notes its hooks as "hook:name", and runs `onHook` after each.
class Witness : public Component {
public:
    Action<std::string> onHook;

protected:
    // The note is written before the callback runs, so whatever the callback sets off appears
    // after it in the diary. The callback may be unset, as it is in several tests.
    void Note(const std::string& hook) {
        PerRun<Diary>().text += hook + ":" + Name() + " ";
        onHook(hook);
    }

    void OnCreate() override { Note("create"); }

private:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }
};

// Replaces the noting OnCreate, so the diary has no "create" entry for this type; its other hooks
// are noted as usual.
class OnlyWitness : public Witness {
    void OnCreate() override { Singleton<OnlyWitness>::Claim(*this); }
};

REGISTER_COMPONENT(Witness);
REGISTER_COMPONENT(OnlyWitness);

std::string TakeDiary() {
    return std::exchange(PerRun<Diary>().text, {});
}

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, HooksRunInOrder) {
    const Ref<SceneObject> a = Spawn(R"({"name": "a", "Witness": {}, "children": {
        "b": {"Witness": {}}, "off": {"Witness": {"enabled": false}}, "asleep": {"active": false, "Witness": {}}}})");
    // All creations come before the first enabling. A disabled component is still created, while
    // one on an inactive object hears nothing yet.
    EXPECT_EQ(TakeDiary(), "create:a create:b create:off enable:a enable:b ");

    RunFrames();
    EXPECT_EQ(TakeDiary(), "start:a start:b physics:a physics:b update:a update:b late:a late:b ");

    // The object is already active, so this must leave no entry.
    a->SetActive(true);
    a->Find("b")->SetActive(false);
    // At scale 0 the physics step is skipped, but update and late update still run.
    Time::SetScale(0);
    // Destruction waits for the end of the frame, so the object still lives and gets one more
    // update. "asleep" was never created and so is not told of its destruction.
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "disable:b update:a late:a disable:a destroy:a destroy:b destroy:off ");
    EXPECT_FALSE(a);
    // A reference to a destroyed object tests false, yet differs from one that was never set, and
    // using it throws.
    EXPECT_FALSE(a.IsNull());
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(LifecycleTest, AFaultOrADestructionInOneUpdateLeavesTheOthersRunning) {
    const Ref<SceneObject> root = Spawn(R"({"name": "root", "children": {
        "a": {"Witness": {}}, "b": {"Witness": {}}, "c": {"Witness": {}}}})");
    RunFrames();
    TakeDiary();
    root->Find("a")->GetComponent<Witness>()->onHook = [&](const std::string& hook) {
        if (hook != "update") return;
        root->Find("b")->DestroyImmediately();
        // Reading past the end of an empty list raises the fault, after b is already gone. The
        // object at fault keeps its later hooks, as late:a shows.
        List<int>{}[3];
    };

    RunFrames();
    EXPECT_THAT(TakeDiary(), testing::EndsWith("update:a disable:b destroy:b update:c late:a late:c "));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre("root/a (Witness): index 3 is outside a list of 0"));
}

TEST_F(LifecycleTest, ADisableHookCanRescueItsObjectFromADyingParent) {
    const auto rider = Spawn<Witness>(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                          "children": {"rider": {"position": [0, 0, 1], "Witness": {}}}})");
    rider->onHook = [rider](const std::string& hook) {
        // The hook runs while the parent is being destroyed, and leaving it then must save the
        // rider and keep its place in the world: 1 + 2 * 1 = 3 along x, at scale 2.
        if (hook == "disable" && rider) rider->Owner().SetParent(nullptr);
    };
    rider->Owner().Parent()->DestroyImmediately();
    RunFrames();

    ASSERT_TRUE(rider);
    EXPECT_TRUE(rider->Owner().IsActive());
    EXPECT_TRUE(Math::Approximately(rider->Owner().Position(), Vec3(3, 0, 0)));
    EXPECT_FLOAT_EQ(rider->Owner().LocalScale().x, 2);
}

TEST_F(LifecycleTest, ADuplicateSingletonNeverStartsOrHearsOfTheQuit) {
    Spawn(R"({"name": "first", "OnlyWitness": {}})");
    Spawn(R"({"name": "second", "OnlyWitness": {}})");
    int quits = 0;
    for (const Ref<Witness>& witness : Scenes::FindAll<Witness>()) {
        // Whichever witnesses the search finds, only the one that holds the singleton may count.
        witness->onHook = [&](const std::string& hook) { quits += hook == "quit"; };
    }
    Runtime::Quit();
    EXPECT_EQ(quits, 1);

    Spawn(R"({"name": "first", "OnlyWitness": {}})");
    const Ref<SceneObject> second = Spawn(R"({"name": "second", "OnlyWitness": {}})");
    RunFrames();
    EXPECT_THAT(TakeDiary(), testing::Not(testing::HasSubstr("start:second")));
    EXPECT_FALSE(second);
}

TEST_F(LifecycleTest, AHeldSceneLoadReplacesAllButPersistentObjectsBeforeItCompletes) {
    Assets::Put("Scenes/Next", R"({"children": {"new": {"Witness": {}}}})");
    const Ref<SceneObject> old = Spawn(R"({"name": "old", "Witness": {}})");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->MakePersistent();

    const Shared<SceneOperation> load = Scenes::LoadAsync("Next");
    // Holds the load at 0.9 until activation is allowed.
    load->allowActivation = false;
    std::string beforeCompletion;
    load->onCompleted.Add([&] { beforeCompletion = TakeDiary(); });
    RunFrames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    // Drops the notes of the waiting frames, so that the callback sees only the switch itself. It
    // runs before the new object starts, hence no "start:new".
    TakeDiary();

    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(beforeCompletion, "disable:old destroy:old create:new enable:new ");
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace Engine
