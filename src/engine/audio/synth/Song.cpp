/*
 * Reads a song into one list of notes for each player, then mixes them to stereo. Read loads the
 * players and their tones, and AppendSection writes each section's notes at m_Steps, the running
 * length of the song. Render has Perform play each player in mono, pans the result, and feeds
 * shared echo and room mixes whose output joins both channels. Length and Render both rest on
 * m_Steps, so they mean something only after Read.
 */
#include "engine/audio/synth/Song.h"

#include <fmt/ranges.h>

#include "engine/core/Assets.h"
#include "engine/math/Math.h"

namespace Engine {

namespace {

/// Seconds for which the last notes ring.
constexpr float kTail = 1.5f;
constexpr float kPeak = 0.9f;

/// The share of its written length for which a note is held, so that repeated notes stay apart.
constexpr float kHeldShare = 0.85f;

/// A dotted eighth on the left, answered by a quarter on the right.
constexpr float kEchoSteps[] = {3, 4};
// Both sides are fed the same mono mix, so the unequal sizes are what makes their reverberation
// differ.
constexpr float kRoomSizes[] = {1.5f, 1.63f};

}  // namespace

// The tones and notes are not listed, because Song::Read fills them in.
void Song::Player::Describe(Fields<Player>& fields) {
    fields.Add("instrument", &Player::instrument);
    fields.Add("gain", &Player::gain);
    fields.Add("pan", &Player::pan);
    fields.Add("echo", &Player::echo);
    fields.Add("room", &Player::room);
    fields.Add("lowest", &Player::lowest);
}

void Song::Read(const Reader& reader) {
    reader.AllowOnly({"tempo", "loop", "players", "patterns", "sections", "order"});
    m_Tempo = static_cast<float>(reader.Member("tempo").Integer(30, 300));
    reader.Member("loop").Into(m_Loops);
    reader.Member("players").Into(m_Players);
    // Players must be complete before the sections are read, since AppendSection looks them up by
    // name and adds to their notes.
    for (auto& [name, player] : m_Players) {
        player.tones = *Assets::Require<List<Tone>>("Sounds/Instruments#" + player.instrument);
    }

    const auto patterns = reader.Member("patterns").As<OrderedMap<std::string, List<std::string>>>();
    const Reader sections = reader.Member("sections");
    // A section named twice is written out twice, each time at the step the song has reached.
    for (const std::string& name : reader.Member("order").As<List<std::string>>()) {
        AppendSection(sections.Member(name), patterns);
    }
    if (m_Steps == 0) reader.Fail("a song needs at least one bar");
}

void Song::AppendSection(const Reader& section, const OrderedMap<std::string, List<std::string>>& patterns) {
    section.AllowOnly({"chords", "play"});
    const std::vector<std::string> chords = Notation::Words(section.Member("chords").Text());
    const Reader play = section.Member("play");
    for (const std::string& name : play.Keys()) {
        const Reader choice = play.Member(name);
        Player* player = m_Players.Find(name);
        const List<std::string>* lines = patterns.Find(choice.Text());
        // Both pointers are followed below, so Fail has to leave by throwing.
        if (!player || !lines) choice.Fail("no such player or pattern");
        try {
            // The join supplies the bar lines between a pattern's lines, so each line holds whole
            // bars.
            const std::string pattern = fmt::format("{}", fmt::join(*lines, " | "));
            for (const Notation::Note& note : Notation::Play(pattern, chords, Notation::ReadPitch(player->lowest))) {
                // Play counts from the start of the section, and m_Steps moves that to the start
                // of the song.
                player->notes.push_back({m_Steps + note.start, note.steps, note.pitch});
            }
        } catch (const std::exception& mistake) {
            choice.Fail(mistake.what());
        }
    }
    // Moved on only after every player, so that all of them start the section together. The chords
    // alone set its length, and a section that nobody plays is a silence.
    m_Steps += static_cast<int>(chords.size()) * Notation::kStepsPerBar;
}

float Song::Length() const {
    // At tempo 120 a step lasts 15 / 120 = 0.125 seconds, so one bar takes 2 seconds, or 3.5 with
    // the tail.
    return float(m_Steps) * SecondsPerStep() + (m_Loops ? 0 : kTail);
}

Samples Song::Perform(const Player& player, int sampleRate, std::size_t length) const {
    // A song repeats itself a great deal, so each pitch and length is synthesised only once.
    std::map<std::pair<int, int>, Samples> takes;
    Samples performance(length);
    for (const Notation::Note& note : player.notes) {
        // A new take starts empty, and Tone::AddTo grows it to the length it needs.
        const auto [take, isNew] = takes.try_emplace({note.pitch, note.steps});
        if (isNew) {
            const float transpose = std::exp2(float(note.pitch) / 12);
            const float held = float(note.steps) * SecondsPerStep() * kHeldShare;
            // The first note's start seeds the noise, and later notes of the same pitch and length
            // reuse that very take.
            for (const Tone& tone : player.tones) tone.AddTo(take->second, sampleRate, transpose, held, note.start);
        }
        // Beats are loudest, the eighths between them softer and the other sixteenths softest:
        // steps 4, 6 and 7 get 1, 0.88 and 0.75.
        const float accent = note.start % 4 == 0 ? 1 : note.start % 2 == 0 ? 0.88f : 0.75f;
        // Worked out in double, because a float counts samples exactly only up to 16,777,216.
        Mixing::Add(performance, take->second, accent, std::size_t(double(note.start) * SecondsPerStep() * sampleRate));
    }
    return performance;
}

Recording Song::Render(int sampleRate) const {
    const auto samples = [&](float seconds) { return std::size_t(seconds * float(sampleRate)); };
    // The tail is rendered for a loop as well, since it is what gets laid over the start.
    const std::size_t length = samples(float(m_Steps) * SecondsPerStep() + kTail);
    Recording recording{sampleRate, {Samples(length), Samples(length)}};
    Samples echo(length);
    Samples room(length);
    for (const auto& [name, player] : m_Players) {
        const Samples performance = Perform(player, sampleRate, length);
        // The squares of cosine and sine add up to 1, so panning keeps the power even: the middle
        // gives each side about 0.71, and -1 gives the left everything.
        const float angle = (player.pan + 1) * Math::kPi / 4;
        Mixing::Add(recording.channels[0], performance, player.gain * std::cos(angle));
        Mixing::Add(recording.channels[1], performance, player.gain * std::sin(angle));
        Mixing::Add(echo, performance, player.gain * player.echo);
        Mixing::Add(room, performance, player.gain * player.room);
    }

    for (int side = 0; side < 2; ++side) {
        Samples& channel = recording.channels[side];
        Mixing::Add(channel, Mixing::Echoes(echo, samples(kEchoSteps[side] * SecondsPerStep()), 0.35f), 0.7f);
        Mixing::Add(channel, Mixing::Reverberation(room, sampleRate, kRoomSizes[side]), 0.7f);
        // The fade must come before the wrap, while the end of the channel is still the tail and
        // not the last bar of the loop.
        Mixing::FadeOut(channel, samples(kTail / 2));
        if (m_Loops) Mixing::WrapAround(channel, samples(Length()));
    }
    // Comes last, because the effects and the wrapped tail all raise the peak.
    Mixing::Normalize(recording, kPeak);
    return recording;
}

}  // namespace Engine
