/*
 * Reads clips from JSON and gives the value of a track at a time. A track is a constant, a wave or
 * a list of keys; Track::Read() tells them apart by their shape, and Sample() by whether there are
 * keys. Clip::Read() loads the fields first, then derives the length and checks what the sampling
 * and the events rely on. A clip with blend points gets its weights from BlendInfluence().
 */
#include "engine/animation/Clip.h"

#include "engine/math/Color.h"

namespace Engine {

namespace {

/// A number (for every axis), a switch, a colour, or up to four numbers.
Vec4 ReadValue(const Reader& reader) {
    const Json& json = reader.Value();
    if (json.IsBool()) return Vec4(json.AsBool() ? 1.0f : 0.0f);
    if (json.IsText()) return reader.As<Color>().ToVec4();
    if (!json.IsArray()) return Vec4(reader.As<float>());

    // The fourth number defaults to 1, so a colour given as [1, 0, 0] is opaque.
    Vec4 value(0, 0, 0, 1);
    reader.Floats({&value.x, static_cast<std::size_t>(std::min(json.Count(), 4))});
    return value;
}

}  // namespace

void Track::Read(const Reader& reader, Ease defaultEase) {
    const Json& json = reader.Value();
    if (json.IsObject()) return ReadWave(reader);
    // [0, 1, 0] is one constant value, while [[0, 1], [2, 5]] is a list of two keys.
    if (!json[0].IsArray()) {
        m_Base = ReadValue(reader);
        return;
    }
    for (int i = 0; i < json.Count(); ++i) {
        const Reader row = reader.Item(i);
        if (row.ArraySize() < 2) row.Fail("a key is [time, value] or [time, value, ease]");
        // A switch steps unless the key names an ease. The ease belongs to the way that leads to
        // this key, not away from it.
        Key key{row.Item(0).As<float>(), ReadValue(row.Item(1)), row.Value()[1].IsBool() ? Ease::Step : defaultEase};
        row.Item(2).Into(key.ease);
        // Equal times are allowed and make a jump: Sample() heads for the first of the two keys,
        // and from that time on starts at the last.
        if (key.time < LastKeyTime()) row.Fail("the keys are out of order");
        m_Keys.push_back(key);
    }
}

void Track::ReadWave(const Reader& reader) {
    reader.AllowOnly({"wave", "base", "cycles", "phase"});
    m_Amplitude = ReadValue(reader.Member("wave"));
    m_Base = ReadValue(reader.Member("base"));
    reader.Member("cycles").Into(m_Cycles);
    reader.Member("phase").Into(m_Phase);
}

Vec4 Track::Sample(float time, float clipLength) const {
    // With 2 cycles, no phase and a length of 4, the wave first peaks at 0.5 seconds, where the
    // sine is that of a quarter turn. Whole cycles let a loop close without a jump.
    if (m_Keys.empty())
        return m_Base + m_Amplitude * std::sin((time / clipLength * m_Cycles + m_Phase) * 2 * Math::kPi);

    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    // Before the first key its value holds, and after the last key that one's.
    if (next == m_Keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == m_Keys.end()) return previous.value;
    const float t = Eased(next->ease, Math::InverseLerp(previous.time, next->time, time));
    // Unclamped, so that an ease that goes past 1 can overshoot the next value.
    return Math::LerpUnclamped(previous.value, next->value, t);
}

void ClipEvent::Read(const Reader& reader) {
    reader.Item(0).Into(time);
    method = reader.Item(1).Text();
    reader.Item(2).Into(argument);
}

void Clip::BlendPoint::Describe(Fields<BlendPoint>& fields) {
    fields.Add("at", &BlendPoint::at);
    fields.Add("clip", &BlendPoint::clip);
}

void Clip::Describe(Fields<Clip>& fields) {
    fields.Add("name", &Clip::m_Name);
    fields.Add("length", &Clip::m_Length);
    fields.Add("loop", &Clip::m_Loop);
    fields.Add("ease", &Clip::m_Ease);
    fields.Shorthand("tracks", &Clip::ReadTracks);
    fields.Add("events", &Clip::m_Events);
    fields.Add("blend", &Clip::m_BlendParameters);
    fields.Add("points", &Clip::m_BlendPoints);
}

void Clip::ReadTracks(const Reader& reader) {
    for (const std::string& target : reader.Keys()) {
        if (reader.Value()[target].IsNull()) continue;
        Track& track = m_Tracks.emplace_back();
        track.target = target;
        track.Read(reader.Member(target), m_Ease);
    }
}

void Clip::Read(const Reader& reader) {
    FieldsOf<Clip>().Read(reader, this);

    if (!m_BlendPoints.empty()) {
        // A blend always loops over a length of 1, whatever was read. Its points must be plain
        // clips, which keeps blends from nesting, and with fewer than two parameters a stray y
        // must not count in the distances.
        m_Loop = true;
        m_Length = 1;
        for (BlendPoint& point : m_BlendPoints) {
            if (!point.clip || !point.clip->m_BlendPoints.empty()) reader.Fail("each point needs a plain clip");
            if (m_BlendParameters.Count() < 2) point.at.y = 0;
        }
    }
    if (m_Length == 0) {
        // Keys that end at 1.5 in one track and at 2 in another give a length of 2.
        for (const Track& track : m_Tracks) m_Length = std::max(m_Length, track.LastKeyTime());
    }
    if (m_Length <= 0) reader.Fail("a clip needs a length");

    // Events of the same time keep their written order, and the last one is then the latest, which
    // the check below relies on.
    std::ranges::stable_sort(m_Events, {}, &ClipEvent::time);
    if (!m_Events.empty() && m_Events.back().time > m_Length) reader.Member("events").Fail("lies after the clip's end");
}

std::string Clip::Name() const {
    // "props/door#open" gives "open"; without a separator, npos + 1 wraps to 0 and the whole path
    // is the name.
    return m_Name.empty() ? assetPath.substr(assetPath.find_last_of("/#") + 1) : m_Name;
}

bool Clip::HasEvent(std::string_view method, std::string_view argument) const {
    return std::ranges::any_of(m_Events, [&](const ClipEvent& event) {
        return event.method == method && (argument.empty() || event.argument == argument);
    });
}

/// A point counts fully at its own place, and falls to nothing on the way to any other.
float Clip::BlendInfluence(int point, Vec2 parameters) const {
    const Vec2 here = m_BlendPoints[point].at;
    float influence = 1;
    for (const BlendPoint& other : m_BlendPoints) {
        const Vec2 way = other.at - here;
        // With points at 0, 1 and 3 and a parameter of 2, the influences are 0, 0.5 and 0.5. The
        // point itself, and any other in the same place, is passed over, as it would divide by
        // zero.
        if (way != Vec2()) influence = std::min(influence, 1 - glm::dot(parameters - here, way) / Math::SqrLength(way));
    }
    return std::max(influence, 0.0f);
}

}  // namespace Engine
