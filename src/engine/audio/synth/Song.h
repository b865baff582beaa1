#pragma once

#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Sound.h"
#include "engine/audio/synth/Tone.h"

namespace Engine {

/// A piece of music in stereo: players, the patterns that they play in each section, and the order of the sections.
class Song final : public Sound {
public:
    /// One instrument and its place in the mix.
    struct Player {
        static void Describe(Fields<Player>& fields);

        /// A name in the asset "Sounds/Instruments".
        std::string instrument;
        float gain = 0.5f;

        /// From -1, left, to 1.
        float pan = 0;

        // How much of it is sent to each effect.
        float echo = 0;
        float room = 0;

        /// Chord roots are taken from the octave that starts at this note.
        std::string lowest = "C3";

        // Worked out from the rest of the song.
        List<Tone> tones;
        std::vector<Notation::Note> notes;
    };

    void Read(const Reader& reader);

    const OrderedMap<std::string, Player>& Players() const { return m_Players; }

    float Length() const override;
    Recording Render(int sampleRate) const override;

private:
    void AppendSection(const Reader& section, const OrderedMap<std::string, List<std::string>>& patterns);
    float SecondsPerStep() const { return 15 / m_Tempo; }
    Samples Perform(const Player& player, int sampleRate, std::size_t length) const;

    /// Beats a minute; a beat is four steps.
    float m_Tempo = 120;

    /// The last notes ring on into the first bar, in place of dying away.
    bool m_Loops = false;
    int m_Steps = 0;
    OrderedMap<std::string, Player> m_Players;
};

}  // namespace Engine
