#pragma once

#include <bit>
#include <cstdint>

#include "engine/animation/Clip.h"
#include "engine/core/Action.h"

namespace Engine {

class Mixer;

/// How one clip is playing on one mixer. It lasts as long as the mixer, and keeps its speed between plays.
class alignas(64) ClipState final : public Object {
public:
    const Asset<Clip>& GetClip() const { return m_Clip; }
    float Length() const { return m_Clip->Length(); }

    /// Also while it fades out, or holds its last frame.
    bool IsPlaying() const { return m_Playing; }

    /// A clip that does not loop has reached its end.
    bool HasEnded() const { return m_Ended; }

    /// 0 holds the clip.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    /// Seconds into the present pass. Events from that time on are still to come.
    float Time() const { return m_Time; }
    void SetTime(float time);

    /// Seconds to the end of the pass, at its present speed.
    float RemainingDuration() const { return m_Speed > 0 ? (Length() - m_Time) / m_Speed : Length() - m_Time; }

    /// Setting it ends a fade in.
    float Weight() const { return m_Weight; }
    void SetWeight(float weight);

    /// A parameter of a blend. Other names are ignored.
    void SetParameter(std::string_view name, float value);

    void Stop();

private:
    friend class Mixer;

    /// A clip of a blend, with the place of its tracks' channels in the state's list.
    struct Source {
        const Clip* clip;
        float share = 1;
        int first = 0;
    };

    ClipState(Asset<Clip> clip, int layer);

    static std::uint32_t KeyOf(const Clip* clip) {
        return static_cast<std::uint32_t>(std::bit_cast<std::uintptr_t>(clip));
    }
    bool Plays(const Asset<Clip>& clip) const { return m_ClipKey == KeyOf(clip.get()) && m_Clip == clip; }

    void RefreshShares();

    // The first cache line holds what a mixer's step and pose read of every state, playing or not; the second what
    // they read only of one that plays. A state begins a line, after the header of its object.
    int m_Layer;
    bool m_Playing = false;
    bool m_Ended = false;

    /// The latest clip to be played on its layer. Only this one raises events.
    bool m_Leading = false;

    /// Moves on in the present step.
    bool m_Moving = false;

    float m_Time = 0;
    float m_Weight = 0;
    Vec2 m_Parameters;

    /// Time, weight and parameters as the mixer last posed them, so that a clip at rest costs nothing.
    Vec4 m_Posed;

    /// The low bits of the clip's address: a search for the state of a clip reads the clip itself only of the
    /// state that it finds, or of one that shares those bits.
    std::uint32_t m_ClipKey;

    Asset<Clip> m_Clip;
    float m_Speed = 1;

    /// Weight gained each second; negative while it fades out.
    float m_FadeRate = 0;
    int m_NextEvent = 0;

    /// Counts jumps in time, so that a step notices when a handler has restarted or stopped the clip.
    int m_Jumps = 0;

    /// Clip time for each second at speed 1. A blend runs its clips in step, at their average pace.
    float m_Pace = 1;

    /// Whether it plays a blend, whose clips are listed in the next line.
    bool m_Blend = false;

    /// For each track of the clip, or of each clip of a blend in turn, the mixer's channel, or -1.
    List<std::int16_t> m_Channels;

    /// A blend's clips; none for a plain clip, whose own tracks are sampled.
    List<Source> m_Sources;

public:
    /// Runs at the end of the clip, or of every pass of one that loops. Cleared when another clip takes the layer.
    Action<> onEnd;
};

}  // namespace Engine
