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

}  // namespace
}  // namespace Engine
