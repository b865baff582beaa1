#pragma once

#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Assets.h"
#include "engine/math/Math.h"

namespace Engine {

/// One animated value over a clip's length: keys, or a sine wave.
class Track {
public:
    /// "Joint:rotation", "Glow:Image.color", or just "scale" for the animated object itself.
    std::string target;

    void Read(const Reader& reader, Ease defaultEase);
    Vec4 Sample(float time, float clipLength) const;
    float LastKeyTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

private:
    struct Key {
        float time;
        Vec4 value;

        /// How the value gets here from the key before.
        Ease ease;
    };

    void ReadWave(const Reader& reader);

    List<Key> m_Keys;
    Vec4 m_Base;
    Vec4 m_Amplitude;
    float m_Cycles = 1;
    float m_Phase = 0;
};

/// Calls a listed method of the animated object's components when playback passes its time.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::string argument;

    /// [time, "Method"] or [time, "Method", "argument"].
    void Read(const Reader& reader);
};

/// A motion: tracks and events over a length of time, or a blend of looping clips. See docs/animation.md.
class Clip {
public:
    /// A clip of a blend, and the parameter values at which it plays alone.
    struct BlendPoint {
        static void Describe(Fields<BlendPoint>& fields);

        Vec2 at;
        Asset<Clip> clip;
    };

    static void Describe(Fields<Clip>& fields);

    /// Its "name", or else the last part of its path.
    std::string Name() const;

    /// Seconds at speed 1.
    float Length() const { return m_Length; }
    bool Loops() const { return m_Loop; }
    const List<Track>& Tracks() const { return m_Tracks; }

    /// In order of time.
    const List<ClipEvent>& Events() const { return m_Events; }
    bool HasEvent(std::string_view method, std::string_view argument = {}) const;

    /// The names of a blend's one or two parameters.
    const List<std::string>& BlendParameters() const { return m_BlendParameters; }
    const List<BlendPoint>& BlendPoints() const { return m_BlendPoints; }

    /// How much one point counts at those parameter values, before the weights are made to add up to 1.
    float BlendInfluence(int point, Vec2 parameters) const;

    void Read(const Reader& reader);

    std::string assetPath;

private:
    void ReadTracks(const Reader& reader);

    std::string m_Name;
    float m_Length = 0;
    bool m_Loop = false;
    Ease m_Ease = Ease::InOutSine;
    List<Track> m_Tracks;
    List<ClipEvent> m_Events;
    List<std::string> m_BlendParameters;
    List<BlendPoint> m_BlendPoints;
};

}  // namespace Engine
