#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Mixer.h"

namespace Engine {

/// A mixer that a small state machine drives, for props and the interface. Deactivating its object resets it and
/// clears its triggers. See docs/animation.md.
class Animator final : public Mixer {
public:
    /// Any state can be entered from any other.
    struct State {
        static void Describe(Fields<State>& fields);

        /// May be absent: a state that only has a name.
        Asset<Clip> clip;

        /// The trigger that enters it. With neither this nor `when`, the state's own name.
        std::string trigger;

        /// Values that the integer parameters must have. Without a trigger, they alone enter it.
        OrderedMap<std::string, int> when;

        /// Entered when the clip ends. Without one, the last frame is held.
        std::string next;
        float fade = 0;
    };

    using States = OrderedMap<std::string, State>;

    static void Describe(Fields<Animator>& fields);

    /// The number by which a trigger may be given instead of its name.
    static int Hash(std::string_view name);

    /// Latches a trigger. Each step takes the oldest, so it holds even when set in the frame of activation.
    void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(Hash(name)); }
    void ResetTrigger(int hash) { m_Triggers.Remove(hash); }

    void SetInteger(const std::string& name, int value) { m_Integers[name] = value; }
    int GetInteger(const std::string& name) const { return m_Integers.ValueOr(name, 0); }

    /// Enters a state now, from its start. Throws for an unknown name.
    void Play(const std::string& name);

    /// Back to the start state and the rest pose, with no triggers or parameters.
    void Rebind();

    /// Empty before any state was entered.
    const std::string& CurrentState() const { return m_Current; }

    /// Seconds; 0 for a state without a clip.
    float CurrentStateLength() const;

    /// In that state, and not at the end of its clip.
    bool IsPlaying(std::string_view state) const;
    bool IsPlaying() const { return IsPlaying(m_Current); }

    const States& AllStates() const { return *m_States; }

private:
    void OnValidate() override;
    void OnDisable() override;
    void OnStep() override;

    bool Holds(const State& state) const;

    // What every step asks comes first, next to what the mixer's step reads.
    std::string m_Current;
    List<int> m_Triggers;
    OrderedMap<std::string, int> m_Integers;

    Asset<States> m_States = MakeShared<States>();

    /// Entered on activation, if any.
    std::string m_Start;
};

}  // namespace Engine
