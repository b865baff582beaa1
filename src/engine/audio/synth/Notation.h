#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads the notes of a song; docs/sound.md explains how they are written. Mistakes throw.
namespace Engine::Notation {

/// Music is in four-four time, counted in sixteenths.
constexpr int kStepsPerBar = 16;

/// Pitches are semitones above A4.
struct Note {
    int start = 0;
    int steps = 0;
    int pitch = 0;
};

/// The pitch of a name such as "C#5" or "Bb3".
int ReadPitch(std::string_view name);

std::vector<std::string> Words(const std::string& text);

/// Repeats a pattern over a run of chords, one to a bar. Chord degrees count from the first root at or above `lowest`.
std::vector<Note> Play(const std::string& pattern, const std::vector<std::string>& chords, int lowest);

}  // namespace Engine::Notation
