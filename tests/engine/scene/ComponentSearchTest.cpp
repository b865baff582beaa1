#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// An interface that is no Object, so that a component reaches it at an offset of its own.
class Glowing {
public:
    virtual ~Glowing() = default;
    virtual int Brightness() const = 0;
};

class Lamp : public Component, public Glowing {
public:
    int Brightness() const override { return 3; }
};

class Beacon final : public Lamp {
public:
    int Brightness() const override { return 9; }
};

class Plain final : public Component {};

using ComponentSearchTest = EngineTest;

/// Every search goes by what earlier searches learnt of each type, so each must still answer for every pair of types,
/// through bases and interfaces, the same way whichever was asked first.
TEST_F(ComponentSearchTest, SearchesFindEachClassThroughItsBasesAndInterfaces) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<Plain>();
    const Ref<Lamp> lamp = root->AddComponent<Lamp>();
    const Ref<SceneObject> child = SceneObject::Create("Child", root);
    const Ref<Beacon> beacon = child->AddComponent<Beacon>();
    child->AddComponent<Plain>();
    const Ref<SceneObject> off = SceneObject::Create("Off", root);
    off->AddComponent<Beacon>();
    off->SetActive(false);

    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(root->FindComponent<Glowing>(), static_cast<Glowing*>(lamp.Get()));
        EXPECT_EQ(child->FindComponent<Glowing>()->Brightness(), 9);
        EXPECT_EQ(child->GetComponent<Lamp>(), beacon);
        EXPECT_FALSE(root->GetComponent<Beacon>());

        std::vector<int> visited;
        root->VisitComponentsInChildren<Glowing>([&](Glowing& glowing) { visited.push_back(glowing.Brightness()); });
        EXPECT_EQ(visited, (std::vector<int>{3, 9, 9}));
        visited.clear();
        root->VisitComponentsInChildren<Glowing>([&](Glowing& glowing) { visited.push_back(glowing.Brightness()); },
                                                 Inactive::Skip);
        EXPECT_EQ(visited, (std::vector<int>{3, 9}));

        EXPECT_EQ(root->GetComponentsInChildren<Lamp>().Count(), 3);
        EXPECT_EQ(root->GetComponentsInChildren<Plain>().Count(), 2);
        EXPECT_EQ(root->GetComponentsInChildren<Component>().Count(), 5);
        EXPECT_EQ(child->GetComponentInParent<Plain>()->Owner().Name(), "Child");
    }
}

}  // namespace
}  // namespace Engine
