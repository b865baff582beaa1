/*
 * Turns a model's description into a flat list of joints and one merged mesh. ReadJoints and
 * ReadJoint call each other down the tree, handing on the parent's index, its rest pose and the
 * side of a mirrored branch, while AddParts appends geometry as each joint is met.
 */
#include "engine/render/mesh/Model.h"

#include "engine/render/mesh/Part.h"

namespace Engine {
namespace {

/// A vertex names its joint in one byte.
constexpr int kMostJoints = 255;

}  // namespace

void Model::Read(const Reader& reader) {
    reader.AllowOnly({"parts", "joints"});
    AddParts(reader.Member("parts"), Mat4(1), Side::Middle);
    ReadJoints(reader.Member("joints"), -1, Mat4(1), Side::Middle);
}

void Model::ReadJoints(const Reader& joints, int parent, const Mat4& parentPose, Side side) {
    if (joints.Value().IsNull()) return;
    for (const std::string& name : joints.Keys()) {
        const Reader joint = joints.Member(name);
        if (joint.Value().IsNull()) continue;
        joint.AllowOnly({"position", "rotation", "active", "mirror", "parts", "joints"});

        const bool mirrored = joint.Member("mirror").As<bool>();
        // The side is inherited by everything below a mirrored joint, so a second mirror inside
        // that branch has no side left to take.
        if (mirrored && side != Side::Middle) joint.Fail("is mirrored twice");
        ReadJoint(joint, name, parent, parentPose, mirrored ? Side::Right : side);
        if (mirrored) ReadJoint(joint, name, parent, parentPose, Side::Left);
    }
}

void Model::ReadJoint(const Reader& reader, const std::string& name, int parent, const Mat4& parentPose, Side side) {
    Joint joint{name, parent, reader.Member("position").As<Vec3>(), reader.Member("rotation").As<Quat>()};
    reader.Member("active").Into(joint.active);
    if (side != Side::Middle) joint.name += side == Side::Right ? "R" : "L";
    // A reflection across x negates x of the position and y and z of the quaternion, so the left
    // joint stays a plain rotation without negative scale.
    if (side == Side::Left) {
        joint.position.x = -joint.position.x;
        joint.rotation = Quat(joint.rotation.w, joint.rotation.x, -joint.rotation.y, -joint.rotation.z);
    }
    if (std::ranges::count(m_Joints, joint.name, &Joint::name) > 0) reader.Fail("another joint has this name");
    if (m_Joints.Count() == kMostJoints) reader.Fail("too many joints");
    m_Joints.push_back(joint);

    const Mat4 pose = parentPose * Math::Compose(joint.position, joint.rotation, Vec3(1));
    // Parts go in before the children, because AddParts takes the joint's number from the current
    // count.
    AddParts(reader.Member("parts"), pose, side);
    ReadJoints(reader.Member("joints"), m_Joints.Count() - 1, pose, side);
}

void Model::AddParts(const Reader& parts, const Mat4& pose, Side side) {
    const Mesh mesh = Part::BuildAll(parts, m_Joints.Count());
    const Mat4 flip = side == Side::Left ? Part::MirrorAcrossX() : Mat4(1);
    m_Mesh->Append(mesh, flip);
    // Vertices stay in joint space; the pose serves the bounds alone.
    m_RestBounds.Include(mesh.LocalBounds().Transformed(pose * flip));
}

}  // namespace Engine
