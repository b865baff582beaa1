/*
 * Turns written music into timed pitches. Play splits a pattern into words, keeps a running
 * position in steps, and passes each name to PitchOf, which reads it as a degree of the current
 * bar's chord or as a pitch of its own. Mistakes leave by exception, so a caller gets the whole
 * list or nothing.
 */
#include "engine/audio/synth/Notation.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <sstream>

namespace Engine::Notation {
namespace {

[[noreturn]] void Reject(std::string_view what, std::string_view text) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, what));
}

int ReadNumber(std::string_view text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1) Reject("a number above 0", text);
    return number;
}

/// Takes a letter and its accidental off the front of `text`, and gives their pitch in octave 4.
int TakePitchName(std::string_view& text) {
    // Each letter's index is its semitones above C: E is at 4, F at 5, B at 11. A space would
    // match the gaps between them, so it is refused first.
    size_t semitone = text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    if (semitone == text.npos) Reject("a note", text);
    text.remove_prefix(1);
    int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    // Taking off 9 makes A the zero, so "C#" gives 0 - 9 + 1 = -8.
    return int(semitone) - 9 + accidental;
}

int DegreePitch(std::string_view degree, std::string_view chord, int lowest) {
    std::string_view quality = chord;
    // The double remainder stays positive when the chord lies below `lowest`: with C5 (3) and
    // chord A (0), -3 becomes 9 and the root is 12, which is A5.
    int root = lowest + ((TakePitchName(quality) - lowest) % 12 + 12) % 12;
    if (!quality.empty() && quality != "m") Reject("a major or minor chord", chord);

    int scaleSteps = ReadNumber(degree) - 1;
    // Degrees past 7 climb octaves: 10 is 9 steps up, so one octave and then the third.
    root += scaleSteps / 7 * 12;
    switch (scaleSteps % 7) {
        case 0: return root;
        case 2: return root + (quality.empty() ? 4 : 3);
        case 4: return root + 7;
        default: Reject("a degree of a triad", degree);
    }
}

int PitchOf(std::string_view name, std::string_view chord, int lowest) {
    // Pitch 0 makes Song::Perform transpose by 1, so the tones sound at the pitches they were
    // written with.
    if (name == "x") return 0;
    return name.find_first_of("123456789") == 0 ? DegreePitch(name, chord, lowest) : ReadPitch(name);
}

}  // namespace

int ReadPitch(std::string_view name) {
    // This also shortens `name` to its octave: "C#5" leaves "5" and gives -8 + 12 = 4.
    int pitch = TakePitchName(name);
    return pitch + (ReadNumber(name) - 4) * 12;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Note> Play(const std::string& pattern, const std::vector<std::string>& chords, int lowest) {
    // The end of the pattern is a bar line too.
    const std::vector<std::string> words = Words(pattern + " |");
    std::vector<Note> notes;
    // Carries over from word to word, so a word without a colon takes the last length given.
    int steps = 4;
    int position = 0;
    int lastBarLine = 0;
    for (size_t i = 0;; ++i) {
        // The remainder starts the pattern again until the chords run out.
        const std::string& word = words[i % words.size()];
        if (word == "|") {
            // Two bar lines in a row enclose no steps and fail here, so a pattern must not end
            // with a bar line of its own.
            if (position - lastBarLine != kStepsPerBar) Reject("in bars of 16 steps", pattern);
            if (position == int(chords.size()) * kStepsPerBar) return notes;
            lastBarLine = position;
            continue;
        }
        size_t colon = word.find(':');
        if (colon != word.npos) steps = ReadNumber(word.substr(colon + 1));
        if (position + steps > lastBarLine + kStepsPerBar) Reject("in bars of 16 steps", pattern);

        std::istringstream names(word.substr(0, colon));
        // "1+3+5:8" adds three notes with the same start. A "-" adds none, yet its steps still
        // pass below.
        for (std::string name; std::getline(names, name, '+') && name != "-";) {
            notes.push_back({position, steps, PitchOf(name, chords.at(position / kStepsPerBar), lowest)});
        }
        position += steps;
    }
}

}  // namespace Engine::Notation
