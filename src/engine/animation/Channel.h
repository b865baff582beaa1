#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// One value in a scene that clips drive. Pose channels work on top of the object's rest pose, so that models of
/// one body plan can share their motions; a field is set outright.
class alignas(64) Channel {
public:
    /// Listed so that the clone of an object in mid-motion still knows its rest pose.
    static void Describe(Fields<Channel>& fields);

    /// Nothing when there is no such object or component below `root`. Throws when the property cannot be animated.
    static std::optional<Channel> Find(SceneObject& root, const std::string& target);

    const std::string& Target() const { return m_Target; }
    const Ref<SceneObject>& Animated() const { return m_Object; }

    /// What a frame mixes for one channel. It lasts only while its mixer poses, so it lies apart from the channel,
    /// in a list that every mixer shares and that stays in the caches. The first sample of a frame sets it afresh.
    struct Blend {
        Vec4 mixed;
        Vec4 layerSum;
        float layerWeight = 0;
        bool touched = false;
    };

    // A frame is mixed from the lowest layer up. What a layer's weights leave over shows the layers below.
    void Add(Blend& blend, const Vec4& sample, float weight);
    static void EndLayer(Blend& blend) {
        if (blend.layerWeight == 0) return;
        blend.mixed = blend.layerWeight >= 1 ? blend.layerSum / blend.layerWeight
                                             : blend.layerSum + blend.mixed * (1 - blend.layerWeight);
        blend.layerSum = {};
        blend.layerWeight = 0;
    }
    /// Writes what the frame mixed, or returns to rest if no clip drove it.
    void EndFrame(const Blend& blend);

    /// Puts the rest value back.
    void Restore();

private:
    enum class Kind : std::uint8_t { Position, Rotation, Scale, Active, Field };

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

    // What a frame reads and writes of a pose's channel fills its first cache line, and the channel begins one.
    Ref<SceneObject> m_Object;
    Ref<Component> m_Component;
    Vec4 m_Rest;
    Vec4 m_Written;
    Kind m_Kind = Kind::Position;

    /// Whether the last frame moved it away from rest.
    bool m_Driven = false;

    mutable FieldBinding m_Binding;

    std::string m_Target;
    std::string m_Field;
};

}  // namespace Engine
