#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// One value in a scene that clips drive. Pose channels work on top of the object's rest pose, so that models of
/// one body plan can share their motions; a field is set outright.
class Channel {
public:
    /// Listed so that the clone of an object in mid-motion still knows its rest pose.
    static void Describe(Fields<Channel>& fields);

    /// Nothing when there is no such object or component below `root`. Throws when the property cannot be animated.
    static std::optional<Channel> Find(SceneObject& root, const std::string& target);

    const std::string& Target() const { return m_Target; }
    const Ref<SceneObject>& Animated() const { return m_Object; }

    // A frame is mixed from the lowest layer up. What a layer's weights leave over shows the layers below.
    void BeginFrame();
    void Add(const Vec4& sample, float weight);
    void EndLayer();
    void EndFrame();

    /// Puts the rest value back.
    void Restore();

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// A field's numbers or switch, looked up once for each component that it belongs to.
    struct FieldBinding {
        Handle component;
        std::span<float> floats;
        bool* flag = nullptr;
    };

    Vec4 Neutral() const;
    Vec4 Current() const;
    void Write(const Vec4& value);
    const FieldBinding& Bound() const;

    // What a frame touches comes first, so that it fits in fewer cache lines.
    Kind m_Kind = Kind::Position;
    Ref<SceneObject> m_Object;
    Ref<Component> m_Component;

    Vec4 m_Rest;
    Vec4 m_Written;

    /// Whether the last frame moved it away from rest.
    bool m_Driven = false;

    Vec4 m_Mixed;
    Vec4 m_LayerSum;
    float m_LayerWeight = 0;
    bool m_Touched = false;

    mutable FieldBinding m_Binding;

    std::string m_Target;
    std::string m_Field;
};

}  // namespace Engine
