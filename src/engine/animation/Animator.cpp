/*
 * Chooses which clip the mixer plays, from latched triggers and integer parameters. A step enters
 * the start state if there is none, takes one trigger, and plays the first state in the listed
 * order that is called and whose integers match. A clip's end may lead on to the next state
 * through the same Play().
 */
#include "engine/animation/Animator.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::State::Describe(Fields<State>& fields) {
    fields.Add("clip", &State::clip);
    fields.Add("trigger", &State::trigger);
    fields.Add("when", &State::when);
    fields.Add("next", &State::next);
    fields.Add("fade", &State::fade);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Base<Mixer>();
    fields.Add("states", &Animator::m_States);
    fields.Add("start", &Animator::m_Start);
}

/// FNV-1a.
int Animator::Hash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps letters above 127 from being sign-extended, which would give another number
    // where char is signed.
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::OnValidate() {
    const auto checkState = [this](const std::string& name) {
        if (!name.empty() && !m_States->Contains(name)) throw ContentError("no state is named " + name);
    };
    checkState(m_Start);
    for (const auto& [name, state] : *m_States) {
        checkState(state.next);
        if (!state.clip) continue;
        const auto drives = [this](const Track& track) { return Channel::Find(Owner(), track.target).has_value(); };
        const List<Track>& tracks = state.clip->Tracks();
        // Some tracks may lack their object, but not all of them. Counting visits every track, so
        // Channel::Find() also gets to throw for a property that cannot be animated.
        if (!tracks.empty() && std::ranges::count_if(tracks, drives) == 0) {
            throw ContentError(name + " finds nothing to animate");
        }
    }
}

void Animator::OnDisable() {
    Mixer::OnDisable();
    // Disabling only the component keeps the state and the parameters.
    if (!Owner().IsActive()) Rebind();
}

void Animator::SetTrigger(int hash) {
    if (!m_Triggers.Contains(hash)) m_Triggers.push_back(hash);
}

void Animator::Play(const std::string& name) {
    const State* state = m_States->Find(name);
    if (!state) throw ContentError("no state is named " + name);
    m_Current = name;
    if (!state->clip) return StopAll();

    // The callback keeps a pointer into the state table, so the table must not change while the
    // clip plays.
    Restart(state->clip, state->fade)->onEnd = [this, state] {
        if (!state->next.empty()) Play(state->next);
    };
}

void Animator::Rebind() {
    m_Current.clear();
    m_Triggers.clear();
    m_Integers.clear();
    StopAll();
}

float Animator::CurrentStateLength() const {
    return Leader() ? Leader()->Length() : 0;
}

bool Animator::IsPlaying(std::string_view state) const {
    return m_Current == state && Leader() && !Leader()->HasEnded();
}

bool Animator::Holds(const State& state) const {
    return std::ranges::all_of(state.when,
                               [this](const auto& wanted) { return GetInteger(wanted.first) == wanted.second; });
}

void Animator::OnStep() {
    if (m_Current.empty() && !m_Start.empty()) Play(m_Start);
    if (m_Triggers.empty() && m_Integers.empty()) return;

    std::optional<int> trigger;
    if (!m_Triggers.empty()) {
        trigger = m_Triggers.front();
        // The trigger is used up even if no state answers to it.
        m_Triggers.RemoveAt(0);
    }
    for (const auto& [name, state] : *m_States) {
        const bool byIntegers = state.trigger.empty() && !state.when.empty();
        // A state entered by integers is not restarted while it is current. Such states should
        // exclude one another: if A and B both hold, B is entered from A, and the next step goes
        // back to A.
        const bool called =
            byIntegers ? name != m_Current : trigger == Hash(state.trigger.empty() ? name : state.trigger);
        if (called && Holds(state)) return Play(name);
    }
}

}  // namespace Engine
