#pragma once

#include <cstdint>
#include <span>

#include "engine/animation/Channel.h"
#include "engine/animation/ClipState.h"

namespace Engine {

/// Plays clips on its object and those below it, with cross-fades and layers. Clip events go to the components of
/// its object. Disabling it freezes time and events. Tracks for joints that the model lacks are skipped.
class Mixer : public Component {
public:
    static void Describe(Fields<Mixer>& fields);

    /// Makes the clip the one that leads its layer, and fades the others out; a full fade takes that many seconds.
    /// A clip that is playing already goes on from where it is.
    Ref<ClipState> Play(const Asset<Clip>& clip, float fade = 0, int layer = 0);

    /// Plays it from its start, at speed 1.
    Ref<ClipState> Restart(const Asset<Clip>& clip, float fade = 0, int layer = 0);

    bool IsPlaying(const Asset<Clip>& clip) const;

    /// The state that leads a layer, if any.
    Ref<ClipState> Leader(int layer = 0) const;

    /// Limits a layer to the objects of these names, and all below them.
    void SetLayerMask(int layer, List<std::string> joints);

    /// Stops every clip, and returns to the rest pose.
    void StopAll();

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }

    /// Moves every enabled mixer on by a frame.
    static void StepAll();

    /// Poses those that were enabled since, so that none is ever drawn in its rest pose by accident.
    static void PoseNewcomers();

protected:
    void OnAssembled() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Before time moves on.
    virtual void OnStep() {}

private:
    /// Asks for the memory that its step reads first.
    void Prefetch() const;
    void Step(bool advance);
    void Fade(ClipState& state, float seconds);
    void Advance(ClipState& state, float seconds);
    void Pose();
    void Sample(const ClipState& state, std::span<Channel::Blend> blends);
    /// One plain clip, with its tracks' channels.
    void Sample(const Clip& clip, float time, float weight, std::span<const std::int16_t> channels,
                std::span<Channel::Blend> blends);
    bool NoteChanges();

    ClipState& StateFor(const Asset<Clip>& clip, int layer);
    void BindChannels(ClipState& state);
    int ChannelFor(const std::string& target, int layer);

    float m_Speed = 1;
    bool m_Unscaled = false;
    List<Channel> m_Channels;

    /// In order of their layers.
    List<std::unique_ptr<ClipState>> m_States;

    /// How many states there were when it was last posed. Set to 0, it poses afresh.
    int m_PosedStates = 0;

    /// A bit for each of its first 64 channels, clear while that channel is known to be at rest, so that a pose
    /// need not visit a channel that no clip drives.
    std::uint64_t m_MayBeAway = ~std::uint64_t{0};

    bool m_Listed = false;

    /// Not posed since its object became active.
    bool m_Fresh = true;

    // Read only as clips are bound, so it lies after what every step reads.
    OrderedMap<int, List<std::string>> m_Masks;
};

}  // namespace Engine
