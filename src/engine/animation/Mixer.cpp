#include "engine/animation/Mixer.h"

#include <limits>
#include <utility>

namespace Engine {

REGISTER_COMPONENT(Mixer);

namespace {

/// Keeps an absurd speed from stalling the frame.
constexpr float kMostPassesInAFrame = 64;

/// Beyond this many disabled in a frame, the step tests every mixer rather than searching for those.
constexpr std::size_t kMostLeftToSearch = 16;

struct Roster {
    List<Ref<Mixer>> mixers;
    /// The same mixers' addresses. One that was not disabled since the last step is alive, so its step need not
    /// look it up in the table of handles, a miss of the caches for each mixer in a large scene.
    List<Mixer*> places;
    /// Those disabled since the last step. Only they may have to leave the list: every other is still enabled.
    std::vector<Handle> left;
    /// Whether a mixer may have been enabled since it was last posed, so that a frame without one need not visit
    /// every mixer to find none.
    bool newcomers = false;
    /// For each channel of the mixer that is posing. No pose begins inside another, as only the steps pose.
    std::vector<Channel::Blend> blends;
};

}  // namespace

void Mixer::Describe(Fields<Mixer>& fields) {
    fields.Add("speed", &Mixer::m_Speed);
    fields.Add("unscaled", &Mixer::m_Unscaled);
    fields.Add("channels", &Mixer::m_Channels);
}

void Mixer::OnAssembled() {
    for (Channel& channel : m_Channels) channel.Restore();
}

void Mixer::OnEnable() {
    Roster& roster = PerRun<Roster>();
    if (!std::exchange(m_Listed, true)) {
        roster.mixers.push_back(this);
        roster.places.push_back(this);
    }
    if (m_Fresh) roster.newcomers = true;
}

void Mixer::OnDisable() {
    if (m_Listed) PerRun<Roster>().left.push_back(GetHandle());
    if (!Owner().IsActive()) m_Fresh = true;
}

Ref<ClipState> Mixer::Play(const Asset<Clip>& clip, float fade, int layer) {
    ClipState& state = StateFor(clip, layer);

    // An object that has just come out of its pool must not fade from the pose of its last life.
    const bool instant = fade <= 0 || m_Fresh || !Leader(layer);
    for (const auto& other : m_States) {
        if (other.get() == &state || other->m_Layer != layer || !other->m_Playing) continue;
        other->m_Leading = false;
        other->onEnd = nullptr;
        if (instant) {
            other->Stop();
        } else {
            other->m_FadeRate = -1 / fade;
        }
    }
    state.m_Playing = state.m_Leading = true;
    state.m_FadeRate = instant ? 0 : 1 / fade;
    if (instant) state.m_Weight = 1;
    return state;
}

Ref<ClipState> Mixer::Restart(const Asset<Clip>& clip, float fade, int layer) {
    const Ref<ClipState> state = Play(clip, fade, layer);
    state->SetSpeed(1);
    state->SetTime(0);
    return state;
}

bool Mixer::IsPlaying(const Asset<Clip>& clip) const {
    return std::ranges::any_of(m_States, [&](const auto& state) { return state->Plays(clip) && state->m_Playing; });
}

Ref<ClipState> Mixer::Leader(int layer) const {
    for (const auto& state : m_States) {
        if (state->m_Leading && state->m_Layer == layer) return *state;
    }
    return nullptr;
}

void Mixer::SetLayerMask(int layer, List<std::string> joints) {
    m_Masks[layer] = std::move(joints);
    for (const auto& state : m_States) BindChannels(*state);
    m_PosedStates = 0;
}

void Mixer::StopAll() {
    for (const auto& state : m_States) state->Stop();
    for (int i = 0; i < m_Channels.Count(); ++i) m_Channels[i].Restore();
    m_PosedStates = 0;
}

ClipState& Mixer::StateFor(const Asset<Clip>& clip, int layer) {
    for (const auto& state : m_States) {
        if (state->Plays(clip) && state->m_Layer == layer) return *state;
    }
    std::unique_ptr<ClipState> state(new ClipState(clip, layer));
    BindChannels(*state);
    const auto place = std::ranges::upper_bound(m_States, layer, {}, &ClipState::m_Layer);
    return **m_States.insert(place, std::move(state));
}

void Mixer::BindChannels(ClipState& state) {
    state.m_Channels.clear();
    const auto bind = [&](const Clip& clip) {
        for (const Track& track : clip.Tracks()) {
            state.m_Channels.push_back(static_cast<std::int16_t>(ChannelFor(track.target, state.m_Layer)));
        }
    };
    if (!state.m_Blend) return bind(*state.m_Clip);
    for (ClipState::Source& source : state.m_Sources) {
        source.first = state.m_Channels.Count();
        bind(*source.clip);
    }
}

int Mixer::ChannelFor(const std::string& target, int layer) {
    const int index = static_cast<int>(std::ranges::find(m_Channels, target, &Channel::Target) - m_Channels.begin());
    if (index == m_Channels.Count()) {
        // A state keeps its channels' places in two bytes each.
        if (index > std::numeric_limits<std::int16_t>::max()) throw ContentError("a mixer animates too many values");
        std::optional<Channel> channel = Channel::Find(Owner(), target);
        if (!channel) return -1;
        m_Channels.push_back(std::move(*channel));
    }

    const List<std::string>* mask = m_Masks.Find(layer);
    if (!mask) return index;
    for (Ref<SceneObject> object = m_Channels[index].Animated(); object && object != &Owner();
         object = object->Parent()) {
        if (mask->Contains(object->Name())) return index;
    }
    return -1;
}

void Mixer::StepAll() {
    Roster& roster = PerRun<Roster>();
    List<Ref<Mixer>>& mixers = roster.mixers;
    const auto leaves = [](const Ref<Mixer>& mixer) {
        return !mixer || !(mixer->m_Listed = mixer->IsActiveAndEnabled());
    };
    // Asking each mixer would visit every one of them, each a miss of the caches in a large scene.
    if (!roster.left.empty()) {
        const bool askAll = roster.left.size() > kMostLeftToSearch;
        int kept = 0;
        for (int i = 0; i < mixers.Count(); ++i) {
            const bool mayLeave = askAll || std::ranges::find(roster.left, mixers[i].GetHandle()) != roster.left.end();
            if (mayLeave && leaves(mixers[i])) continue;
            mixers[kept] = mixers[i];
            roster.places[kept++] = roster.places[i];
        }
        mixers.resize(kept);
        roster.places.resize(kept);
    }
    roster.left.clear();

    // Mixers lie all over the heap. Asking for the memory of those a little further on lets it arrive meanwhile.
    // One destroyed in this loop keeps its memory until the frame ends, and its step finds it disabled.
    const List<Mixer*>& places = roster.places;
    constexpr int kFar = 8, kNear = 4;
    for (int i = 0, count = mixers.Count(); i < count; ++i) {
        if (i + kFar < count) __builtin_prefetch(places[i + kFar]);
        if (i + kNear < count) places[i + kNear]->Prefetch();
        places[i]->Step(true);
    }
}

void Mixer::PoseNewcomers() {
    Roster& roster = PerRun<Roster>();
    if (!std::exchange(roster.newcomers, false)) return;
    for (int i = 0; i < roster.mixers.Count(); ++i) {
        if (Mixer* mixer = roster.mixers[i].Get(); mixer && mixer->m_Fresh) mixer->Step(false);
    }
}

void Mixer::Prefetch() const {
    __builtin_prefetch(&Owner());
    if (!m_States.empty()) __builtin_prefetch(m_States.data());
    // A channel is one cache line. Asked for together, they arrive together, where the pose would wait for each.
    for (const Channel& channel : m_Channels) __builtin_prefetch(&channel);
}

void Mixer::Step(bool advance) {
    if (!IsActiveAndEnabled()) return;
    Faults::Guard(this, [&] {
        OnStep();
        m_Fresh = false;
        const float seconds = (m_Unscaled ? Time::UnscaledDelta() : Time::Delta()) * m_Speed;

        // Handlers may add states, and play those further on: each moves once, and only if it played before. A new
        // state only ever pushes the others further down the list.
        for (const auto& state : m_States) state->m_Moving = advance && state->m_Playing;
        for (const auto& state : m_States) {
            if (state->m_Moving) Fade(*state, seconds);
        }
        for (int i = 0; i < m_States.Count(); ++i) {
            if (ClipState& state = *m_States[i]; std::exchange(state.m_Moving, false)) Advance(state, seconds);
        }
        if (IsActiveAndEnabled()) Pose();
    });
    // A step that failed before it posed is tried again after the late updates, as for a mixer just enabled.
    if (m_Fresh) PerRun<Roster>().newcomers = true;
}

void Mixer::Fade(ClipState& state, float seconds) {
    if (state.m_FadeRate == 0) return;
    state.m_Weight = Math::Clamp01(state.m_Weight + state.m_FadeRate * seconds);
    if (state.m_FadeRate < 0 && state.m_Weight == 0) state.Stop();
}

void Mixer::Advance(ClipState& state, float seconds) {
    const List<ClipEvent>& events = state.m_Clip->Events();
    const int jumps = state.m_Jumps;
    const auto runsOn = [&] {
        return state.m_Playing && !state.m_Ended && state.m_Speed > 0 && state.m_Jumps == jumps && IsActiveAndEnabled();
    };

    // From one event to the next, since any handler may hold, restart or replace the clip.
    float left = std::min(seconds * state.m_Speed * state.m_Pace, kMostPassesInAFrame * state.Length());
    while (seconds > 0 && runsOn()) {
        const bool atEnd = state.m_NextEvent == events.Count();
        const float stop = atEnd ? state.Length() : events[state.m_NextEvent].time;
        if (!(state.m_Time + left >= stop)) {
            state.m_Time += left;
            return;
        }
        left = std::max(left - (stop - state.m_Time), 0.0f);
        state.m_Time = stop;

        if (!atEnd) {
            const ClipEvent& event = events[state.m_NextEvent++];
            if (state.m_Leading) Owner().Send(event.method, event.argument);
            continue;
        }
        state.m_Ended = !state.m_Clip->Loops();
        if (!state.m_Ended) {
            state.m_Time = 0;
            state.m_NextEvent = 0;
        }
        if (state.m_Leading) state.onEnd();
    }
}

void Mixer::Pose() {
    if (!NoteChanges()) return;

    std::vector<Channel::Blend>& shared = PerRun<Roster>().blends;
    const int count = m_Channels.Count();
    if (std::cmp_less(shared.size(), count)) shared.resize(count);
    const std::span<Channel::Blend> blends(shared.data(), count);
    for (Channel::Blend& blend : blends) blend.touched = false;
    for (int i = 0; i < m_States.Count(); ++i) {
        const ClipState& state = *m_States[i];
        if (state.m_Playing && state.m_Weight > 0) Sample(state, blends);
        if (i + 1 < m_States.Count() && m_States[i + 1]->m_Layer == state.m_Layer) continue;
        for (Channel::Blend& blend : blends) Channel::EndLayer(blend);
    }
    // Writing may run hooks that play new clips; the channels that those bring are at rest.
    std::uint64_t mayBeAway = m_MayBeAway, bit = 1;
    for (int i = 0; i < count; ++i, bit <<= 1) {
        // From the 65th channel on the bit has been shifted out, and every channel is visited.
        const bool touched = blends[i].touched;
        if (!touched && bit != 0 && (mayBeAway & bit) == 0) continue;
        mayBeAway = touched ? mayBeAway | bit : mayBeAway & ~bit;
        m_Channels[i].EndFrame(blends[i]);
    }
    m_MayBeAway = mayBeAway;
}

void Mixer::Sample(const ClipState& state, std::span<Channel::Blend> blends) {
    const std::span<const std::int16_t> channels(state.m_Channels);
    if (!state.m_Blend) return Sample(*state.m_Clip, state.m_Time, state.m_Weight, channels, blends);

    const List<ClipState::Source>& sources = state.m_Sources;
    for (int i = 0; i < sources.Count(); ++i) {
        const ClipState::Source& source = sources[i];
        if (source.share == 0) continue;
        const float length = source.clip->Length();
        const int end = i + 1 < sources.Count() ? sources[i + 1].first : static_cast<int>(channels.size());
        Sample(*source.clip, state.m_Time * (length / state.Length()), state.m_Weight * source.share,
               channels.subspan(source.first, end - source.first), blends);
    }
}

void Mixer::Sample(const Clip& clip, float time, float weight, std::span<const std::int16_t> channels,
                   std::span<Channel::Blend> blends) {
    const float length = clip.Length();
    const List<Track>& tracks = clip.Tracks();
    for (int i = 0; i < std::ssize(channels); ++i) {
        const int channel = channels[i];
        if (channel < 0) continue;
        m_Channels[channel].Add(blends[channel], tracks[i].Sample(time, length), weight);
    }
}

bool Mixer::NoteChanges() {
    bool changed = std::exchange(m_PosedStates, m_States.Count()) != m_States.Count();
    for (const auto& state : m_States) {
        const Vec4 now(state->m_Time, state->m_Playing ? state->m_Weight : 0, state->m_Parameters);
        changed |= std::exchange(state->m_Posed, now) != now;
    }
    return changed;
}

}  // namespace Engine
