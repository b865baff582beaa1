#pragma once

#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// A hierarchy of joints that carry parts, all merged into one mesh. See docs/drawing.md.
class Model {
public:
    struct Joint {
        std::string name;
        /// An earlier joint; -1 for the model's own object.
        int parent = -1;
        Vec3 position;
        Quat rotation;
        bool active = true;
    };

    void Read(const Reader& reader);

    const List<Joint>& Joints() const { return m_Joints; }

    /// Each vertex is in the space of its joint, whose number is its place in Joints() plus one.
    const Asset<Mesh>& GetMesh() const { return m_Mesh; }

    /// Around the pose in which it was authored.
    const Bounds& RestBounds() const { return m_RestBounds; }

private:
    enum class Side { Middle, Right, Left };

    void ReadJoints(const Reader& joints, int parent, const Mat4& parentPose, Side side);
    void ReadJoint(const Reader& reader, const std::string& name, int parent, const Mat4& parentPose, Side side);
    void AddParts(const Reader& parts, const Mat4& pose, Side side);

    List<Joint> m_Joints;
    Asset<Mesh> m_Mesh = MakeShared<Mesh>();
    Bounds m_RestBounds;
};

}  // namespace Engine
