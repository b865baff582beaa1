#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// One channel of sound; full scale is -1 to 1.
using Samples = std::vector<float>;

/// Finished sound: one channel, or left and right.
struct Recording {
    /// The channels interleaved as 16-bit samples.
    std::vector<int16_t> ToPcm() const;

    int sampleRate = 0;
    std::vector<Samples> channels;
};

namespace Mixing {

/// Adds `source` to `target` from sample `offset` on, as far as the target reaches.
void Add(Samples& target, const Samples& source, float gain, size_t offset = 0);
/// The repeats of a sound, each `feedback` times as loud as the last and a little duller.
Samples Echoes(const Samples& source, size_t delay, float feedback);
/// The reverberation of a sound. Rooms of slightly different `size` (about 1) on the two sides sound wide.
Samples Reverberation(const Samples& source, int sampleRate, float size);
/// Cuts a channel to `length` and lays the rest over its start, so that it loops without a seam.
void WrapAround(Samples& channel, size_t length);
/// Fades the last `length` samples to silence.
void FadeOut(Samples& channel, size_t length);
/// Scales a recording so that its loudest sample is `peak`.
void Normalize(Recording& recording, float peak);

}  // namespace Mixing
}  // namespace Engine
