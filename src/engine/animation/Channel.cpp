/*
 * Ties a target such as "Arm:position" to a value in the scene, and writes the mix of a frame's
 * samples to it. Find() resolves the target; then Add() gathers the samples of a layer, EndLayer()
 * folds them into the mix, and EndFrame() writes it or goes back to rest. The rest value and the
 * last written one are kept between frames, so that a change made by others is noticed and
 * respected.
 */
#include "engine/animation/Channel.h"

namespace Engine {

namespace {

Vec4 ToVec4(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat ToQuat(const Vec4& value) {
    // The constructor takes w first, while the vector keeps it last.
    return {value.w, value.x, value.y, value.z};
}

/// The numbers that a field consists of; none for a switch, or a type that cannot be animated.
std::span<float> FloatsOf(const FieldAccess& field) {
    const std::size_t count = field.As<float>()                       ? 1
                              : field.As<Vec2>()                      ? 2
                              : field.As<Vec3>()                      ? 3
                              : field.As<Vec4>() || field.As<Color>() ? 4
                                                                      : 0;
    return {static_cast<float*>(field.value), count};
}

Ref<Component> ComponentNamed(const SceneObject& object, std::string_view name) {
    // Of several components of one type, the first is taken.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).Type().name == name) return object.ComponentAt(i);
    }
    return nullptr;
}

}  // namespace

// The binding is not listed, because its pointers lead into one particular component; Bound()
// looks them up anew for a clone.
void Channel::Describe(Fields<Channel>& fields) {
    fields.Add("target", &Channel::m_Target);
    fields.Add("kind", &Channel::m_Kind);
    fields.Add("object", &Channel::m_Object);
    fields.Add("component", &Channel::m_Component);
    fields.Add("field", &Channel::m_Field);
    fields.Add("rest", &Channel::m_Rest);
    fields.Add("written", &Channel::m_Written);
    fields.Add("driven", &Channel::m_Driven);
}

std::optional<Channel> Channel::Find(SceneObject& root, const std::string& target) {
    static const OrderedMap<std::string, Kind> kPoseKinds = {
        {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};

    const std::size_t colon = target.find(':');
    // Without a colon, npos + 1 wraps to 0, so the whole target is the property, on the root
    // itself. "Arm:Light.color" splits into the object Arm, the component Light and the field
    // color.
    const std::string property = target.substr(colon + 1);

    Channel channel;
    channel.m_Target = target;
    channel.m_Kind = kPoseKinds.ValueOr(property, Kind::Field);
    channel.m_Object = colon == target.npos ? &root : FollowNames(root, target.substr(0, colon));
    if (!channel.m_Object) return std::nullopt;
    if (channel.m_Kind != Kind::Field) return channel;

    const std::size_t dot = property.find('.');
    if (dot == property.npos) throw ContentError(target + " is no part of a pose, and no Component.field");
    channel.m_Component = ComponentNamed(*channel.m_Object, property.substr(0, dot));
    channel.m_Field = property.substr(dot + 1);
    if (!channel.m_Component) return std::nullopt;

    const FieldAccess field = channel.m_Component->FindField(channel.m_Field);
    // "enabled" is let through by name, since it is read and set through the component's own
    // methods.
    if (FloatsOf(field).empty() && !field.As<bool>() && channel.m_Field != "enabled") {
        throw ContentError(target + " is no field that can be animated");
    }
    return channel;
}

void Channel::Add(Blend& blend, const Vec4& sample, float weight) {
    // Either may have been destroyed since the channel was found.
    if (!m_Object || (m_Kind == Kind::Field && !m_Component)) return;
    if (!blend.touched) {
        // What someone else has set, such as a layout, is the new rest value.
        if (const Vec4 current = Current(); !m_Driven || current != m_Written) m_Rest = current;
        // This must follow the update of the rest value, which Neutral() returns for switches and
        // fields.
        blend = {.mixed = Neutral(), .touched = true};
    }

    Vec4 value = sample;
    if (m_Kind == Kind::Rotation) {
        value = ToVec4(Math::FromEuler(Vec3(sample)));
        // A quaternion and its negative are the same rotation, but would cancel out in a sum. The
        // sample is therefore turned to the side of what the layer has gathered, or, if it is the
        // layer's first, of the layers below.
        if (glm::dot(value, blend.layerWeight > 0 ? blend.layerSum : blend.mixed) < 0) value = -value;
    }
    blend.layerSum += value * weight;
    blend.layerWeight += weight;
}

void Channel::EndFrame(const Blend& blend) {
    if (!blend.touched) return Restore();
    // Set before writing, as the hooks of a switch may destroy the owner of this channel.
    m_Driven = true;
    switch (m_Kind) {
        // With a rest of 10, a lone sample of 4 at weight 0.25 mixes to 1, and 11 is written.
        case Kind::Position: return Write(m_Rest + blend.mixed);
        // A weighted sum of quaternions is not of unit length, hence the normalizing. As the
        // right-hand factor, the mix turns about the axes of the rest pose.
        case Kind::Rotation: return Write(ToVec4(ToQuat(m_Rest) * glm::normalize(ToQuat(blend.mixed))));
        case Kind::Scale: return Write(m_Rest * blend.mixed);
        case Kind::Active:
        case Kind::Field: return Write(blend.mixed);
    }
}

void Channel::Restore() {
    // Most channels that no clip drives have been at rest for a while: they need not look their object up.
    if (!m_Driven || !m_Object || (m_Kind == Kind::Field && !m_Component)) return;
    m_Driven = false;
    // If someone has set another value since the last write, that one stays.
    if (Current() == m_Written) Write(m_Rest);
}

Vec4 Channel::Neutral() const {
    switch (m_Kind) {
        case Kind::Position: return {};
        case Kind::Rotation: return ToVec4(Quat());
        case Kind::Scale: return Vec4(1);
        default: return m_Rest;
    }
}

Vec4 Channel::Current() const {
    switch (m_Kind) {
        // The unused fourth number is 0 here and in what Write() remembers. If they differed, each
        // frame would take the animated value for a new rest value, and the offsets would pile up.
        case Kind::Position: return {m_Object->LocalPosition(), 0};
        case Kind::Rotation: return ToVec4(m_Object->LocalRotation());
        case Kind::Scale: return {m_Object->LocalScale(), 0};
        case Kind::Active: return Vec4(m_Object->IsActiveSelf());
        case Kind::Field: break;
    }
    if (m_Field == "enabled") return Vec4(m_Component->IsEnabled());
    const FieldBinding& field = Bound();
    if (field.flag) return Vec4(*field.flag);
    Vec4 value;
    std::ranges::copy(field.floats, &value.x);
    return value;
}

void Channel::Write(const Vec4& value) {
    // Switching something on runs its hooks, which may destroy anything.
    const bool on = value.x > 0.5f;
    if (m_Kind == Kind::Active || (m_Kind == Kind::Field && m_Field == "enabled")) {
        // Remembered before the switch is thrown, because this channel may be gone once the hooks
        // have run.
        m_Written = Vec4(on);
        return m_Kind == Kind::Active ? m_Object->SetActive(on) : m_Component->SetEnabled(on);
    }

    // A pose keeps what it is given as it is, so what was written is what Current() would read back.
    if (m_Kind != Kind::Field) {
        if (m_Kind == Kind::Position) m_Object->SetLocalPosition(Vec3(value));
        if (m_Kind == Kind::Rotation) m_Object->SetLocalRotation(ToQuat(value));
        if (m_Kind == Kind::Scale) m_Object->SetLocalScale(Vec3(value));
        m_Written = m_Kind == Kind::Rotation ? value : Vec4(Vec3(value), 0);
        return;
    }
    const FieldBinding& field = Bound();
    if (field.flag) *field.flag = on;
    // Copies only as many numbers as the field has, which is none for a switch.
    std::ranges::copy(std::span(&value.x, field.floats.size()), field.floats.begin());
    m_Component->OnFieldsChanged();
    // Read back after the component has reacted, since it may have changed the field; later
    // comparisons need the value that it kept.
    m_Written = Current();
}

const Channel::FieldBinding& Channel::Bound() const {
    // A field lies in its component for the component's life; a clone's channel points at another component.
    if (m_Binding.component != m_Component.GetHandle()) {
        const FieldAccess field = m_Component->FindField(m_Field);
        m_Binding = {m_Component.GetHandle(), FloatsOf(field), field.As<bool>()};
    }
    return m_Binding;
}

}  // namespace Engine
