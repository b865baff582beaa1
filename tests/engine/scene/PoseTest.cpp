#include <random>

#include "support/EngineTest.h"

namespace Engine {
namespace {

using PoseTest = EngineTest;

TEST_F(PoseTest, APositionReadFromThePlacedAncestorIsThePositionItself) {
    // The object is Top/Middle/Tip; each row places the three, and the tip may sit at its parent's origin or not.
    const char* cases[] = {
        R"({"position": [1, 2, 3], "children": {"Middle": {"children": {"Tip": {}}}}})",
        R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "children": {
            "Middle": {"rotation": [30, 0, 10], "scale": [1, 3, 0.5], "children": {"Tip": {}}}}})",
        R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "children": {
            "Middle": {"position": [0, 0, 4], "scale": 2, "children": {"Tip": {"rotation": [0, 45, 0]}}}}})",
        R"({"rotation": [0, 90, 0], "scale": 0, "children": {
            "Middle": {"position": [5, 0, 0], "children": {"Tip": {"position": [0, 1, 0]}}}}})",
        R"({"children": {"Middle": {"children": {"Tip": {}}}}})",
    };
    for (const char* json : cases) {
        const Ref<SceneObject> top = Spawn(json);
        SceneObject& tip = *top->FindDescendant("Tip");
        const Vec3 quick = tip.PositionFromPlacedAncestor();
        EXPECT_EQ(quick, tip.Position()) << json;

        // And after a move, which leaves every pose below stale.
        top->SetPosition({-7, 0.5f, 2});
        EXPECT_EQ(tip.PositionFromPlacedAncestor(), tip.Position()) << json;
    }
}

TEST_F(PoseTest, APoseReadAfterAMoveAboveItIsWorkedOutAfresh) {
    // Marking a pose stale passes by children whose poses are stale already; whichever poses were read between the
    // moves, every read must give the pose composed from the local ones.
    const Ref<SceneObject> top = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "children": {
        "Middle": {"position": [0, 0, 4], "scale": 2, "children": {"Tip": {"position": [0, 1, 0]}}}}})");
    SceneObject* chain[] = {top.Get(), top->Find("Middle").Get(), top->Find("Middle/Tip").Get()};
    std::mt19937 random(5);
    for (int step = 0; step < 400; ++step) {
        const int at = static_cast<int>(random() % 3);
        if (random() % 2 == 0) {
            chain[at]->SetLocalPosition(chain[at]->LocalPosition() + Vec3(0.5f, -0.25f, 1));
            continue;
        }
        Mat4 expected{1};
        for (int i = 0; i <= at; ++i)
            expected =
                expected * Math::Compose(chain[i]->LocalPosition(), chain[i]->LocalRotation(), chain[i]->LocalScale());
        ASSERT_EQ(chain[at]->Position(), Vec3(expected[3])) << "step " << step << ", object " << at;
    }
}

}  // namespace
}  // namespace Engine
