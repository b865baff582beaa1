/*
 * Checks mesh building, merging, model joints, load errors and visibility reports without
 * comparing pictures. Shapes are judged by their signed volume, which exposes holes and triangles
 * that face inwards, and placement by world bounds and positions. Models and meshes are described
 * in JSON, either spawned directly or put in as an asset and then loaded.
 */
#include "engine/render/Camera.h"
#include "engine/render/mesh/ModelRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using MeshTest = EngineTest;
using testing::HasSubstr;

/// Comes out right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    // Adds up the signed tetrahedra between each triangle and the origin. The shift by (3, 2, 1)
    // cancels out for a closed surface, but keeps a face in a plane through the origin, such as
    // the flat base of a dome, from counting as zero and being missed.
    float volume = 0;
    for (int i = 0; i < mesh.Indices().Count(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]].position + Vec3(3, 2, 1); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, PartsAreClosedAndFaceOutwards) {
    constexpr float kPi = Math::kPi;
    // The bevelled cube loses a prism of 0.5 * 0.5 / 2 * 1 = 0.125 along each of 12 edges, and at
    // each of 8 corners a cube of 0.125 less the tetrahedron that stays. The taper is a frustum, 2
    // / 3 * (4 + 1 + 2) = 14 / 3, which leaning does not change. The torus has a hexagonal section
    // of area 2.598 swept along 4 pi. The last case is 2 repeats * 3 around * 2 mirrored = 12 unit
    // cubes.
    const std::pair<const char*, float> cases[] = {
        {R"("size": [1, 2, 3], "bevel": 0)", 6},
        {R"("size": 2, "bevel": 0.5)", 8 - 12 * 0.125f - 8 * (0.125f - 0.125f / 6)},
        {R"("shape": "Wedge", "size": 2, "bevel": 0)", 4},
        {R"("size": 2, "taper": 0.5, "lean": [1, 0], "bevel": 0)", 14.0f / 3},
        {R"("shape": "Sphere", "size": [2, 2, 4], "sides": 40)", 8 * kPi / 3},
        {R"("shape": "Dome", "size": [2, 1, 2], "sides": 40)", 2 * kPi / 3},
        {R"("shape": "Capsule", "size": [2, 4, 2], "sides": 40)", 10 * kPi / 3},
        {R"("shape": "Cylinder", "size": 2, "bevel": 0.05, "sides": 40, "faceted": true)", 2 * kPi},
        {R"("shape": "Cone", "size": 2, "bevel": 0, "sides": 40)", 2 * kPi / 3},
        {R"("shape": "Torus", "size": [6, 2, 6], "sides": 40)", 4 * kPi * 2.598f},
        {R"("bevel": 0, "position": [2, 0, 0], "repeat": [1, 2, 1], "step": 2, "around": 3, "mirror": true)", 12},
    };
    for (const auto& [part, volume] : cases) {
        const auto renderer =
            Spawn<MeshRenderer>(fmt::format(R"({{"MeshRenderer": {{"mesh": {{"parts": [{{{}}}]}}}}}})", part));
        // The two percent leave room for round shapes built from flat sides: a 40-sided disc has
        // about 0.4 percent less area than its circle.
        EXPECT_NEAR(VolumeOf(*renderer->SharedMesh()), volume, volume * 0.02f) << part;
    }
}

TEST_F(MeshTest, MergingKeepsEachMeshWhereItStood) {
    const auto cube = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": {"parts": [{"bevel": 0}]}}})");
    const Ref<MeshRenderer> mirrored = Clone(cube);
    mirrored->Owner().SetPosition({10, 0, 0});
    // A negative scale turns triangles inside out, so merging has to reverse their winding.
    // Otherwise the volume would come to 1 - 3 = -2 and not 1 + 3 = 4.
    mirrored->Owner().SetLocalScale({-1, 3, 1});
    const auto merged = Spawn<MeshRenderer>(R"({"position": [0, 5, 0], "MeshRenderer": {}})");

    // Vertices are stored relative to the merged object, so its own height of 5 must not show in
    // the world bounds.
    merged->SetSharedMesh(MeshRenderer::Merge({cube, mirrored}, merged->Owner()));

    EXPECT_EQ(merged->WorldBounds().center, Vec3(5, 0, 0));
    EXPECT_EQ(merged->WorldBounds().size, Vec3(11, 3, 1));
    EXPECT_NEAR(VolumeOf(*merged->SharedMesh()), 4, 1e-3);
}

TEST_F(MeshTest, JointsBecomeObjectsThatTemplatesAddToAndClonesKeep) {
    const auto original = Spawn<ModelRenderer>(R"({
        "ModelRenderer": {"model": {"joints": {"Body": {"position": [0, 1, 0], "joints": {
            "Arm": {"mirror": true, "position": [2, 0, 0], "rotation": [0, 90, 0],
                    "joints": {"Hand": {"position": [0, 0, 1], "active": false}}}}}}}},
        "children": {"HandL": {"children": {"Muzzle": {"position": [0, 0, 1]}}}}
    })");
    const Ref<ModelRenderer> copy = Clone(original);

    // Body, ArmL, ArmR, HandL and HandR. The single child of the owner shows that cloning did not
    // build the joints a second time.
    ASSERT_EQ(copy->Joints().Count(), 5);
    for (const Ref<SceneObject>& joint : copy->Joints()) EXPECT_TRUE(joint->IsWithin(copy->Owner()));
    EXPECT_EQ(copy->Owner().ChildCount(), 1);
    EXPECT_FALSE(copy->Owner().Find("Body/ArmR/HandR")->IsActiveSelf());
    // The left side mirrors the right: the arm is at -2 and turned outwards, then the hand and the
    // muzzle each add one unit, giving -4.
    EXPECT_TRUE(Math::Approximately(copy->Owner().Find("Body/ArmL/HandL/Muzzle")->Position(), {-4, 1, 0}));
}

TEST_F(MeshTest, ABrokenModelNamesItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"joints": {"Head": {"parts": {"eye": {"size": 0}}}}})", "joints.Head.parts.eye.size"},
        {R"({"joints": {"Head": {"part": []}}})", "joints.Head.part"},
        {R"({"joints": {"Arm": {"mirror": true}, "ArmL": {}}})", "joints.ArmL"},
    };
    // Exactly one fault per case is expected: a zero size, an unknown field, and a joint whose
    // name the mirrored Arm already takes.
    for (const auto& [json, field] : cases) {
        Assets::Put("Broken", json);
        EXPECT_FALSE(Assets::Load<Model>("Broken"));
        EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::AllOf(HasSubstr("Broken"), HasSubstr(field))));
    }
}

TEST_F(MeshTest, WatchersHearOfComingIntoViewWithNothingDrawn) {
    const auto camera = Spawn<Camera>(R"({"position": [0, 0, -5], "Camera": {"orthographic": true}})");
    const auto cube = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Drawing/Meshes#Cube"}})");
    List<bool> reports;
    cube->WatchVisibility([&](bool visible) { reports.push_back(visible); });

    // Only changes are reported. 5.4 is still in view and 9 is still out, so neither adds an
    // entry; the last false comes from the emptied culling mask.
    for (const float y : {0.0f, 5.4f, 5.6f, 9.0f, 0.0f}) {
        cube->Owner().SetPosition({0, y, 0});
        RunFrames();
    }
    camera->SetCullingMask({});
    RunFrames();

    EXPECT_EQ(reports, List<bool>({true, false, true, false}));
}

}  // namespace
}  // namespace Engine
