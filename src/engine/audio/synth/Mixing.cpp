/*
 * Works on whole channels of float samples: mixing, echoes, reverberation, looping, fading and
 * levelling, and the conversion to 16 bits. Reverberation sums four echo lines and then smears
 * them with Diffuse. Echoes and reverberation are as long as their source, so a tail needs silence
 * after the sound to ring out in.
 */
#include "engine/audio/synth/Mixing.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Smears each click into many, without colouring the sound.
void Diffuse(Samples& channel, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < channel.size(); ++i) {
        // The line is a ring, so the slot still holds what was stored `delay` samples ago. A click
        // of 1 comes out as -0.5, then 0.75, 0.375 and so on, with the same total energy.
        float& slot = line[i % delay];
        float delayed = slot;
        slot = channel[i] + delayed / 2;
        channel[i] = delayed - slot / 2;
    }
}

}  // namespace

std::vector<int16_t> Recording::ToPcm() const {
    std::vector<int16_t> pcm;
    // Needs at least one channel, and the others at least as long as the first.
    pcm.reserve(channels.size() * channels.front().size());
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& channel : channels) pcm.push_back(int16_t(std::clamp(channel[i], -1.0f, 1.0f) * INT16_MAX));
    }
    return pcm;
}

void Mixing::Add(Samples& target, const Samples& source, float gain, size_t offset) {
    // The offset test also keeps the subtraction below from wrapping round.
    if (gain == 0 || offset >= target.size()) return;
    const float* from = source.data();
    float* to = target.data() + offset;
    for (size_t i = 0, count = std::min(source.size(), target.size() - offset); i < count; ++i) to[i] += gain * from[i];
}

Samples Mixing::Echoes(const Samples& source, size_t delay, float feedback) {
    // Without it, a dying tail sinks into denormal numbers, which are very slow.
    constexpr float kFloor = 1e-12f;
    Samples echoes(source.size());
    const float* from = source.data();
    float* to = echoes.data();
    float dulled = 0;
    for (size_t i = delay, count = source.size(); i < count; ++i) {
        // A low-pass filter: each step goes 0.6 of the way to its input, so a click of 1 returns
        // as 0.6, 0.24, 0.096 and so on. The feedback reads output already written, which needs a
        // delay of at least 1.
        dulled += 0.6f * (from[i - delay] + feedback * to[i - delay] + kFloor - dulled);
        to[i] = dulled;
    }
    return echoes;
}

Samples Mixing::Reverberation(const Samples& source, int sampleRate, float size) {
    auto samples = [&](float seconds) { return size_t(seconds * size * float(sampleRate)); };
    Samples room(source.size());
    // Unequal delays keep the repeats from falling together; at 44100 Hz and size 1 the first is
    // 1309 samples.
    for (float wall : {0.0297f, 0.0371f, 0.0411f, 0.0437f}) Add(room, Echoes(source, samples(wall), 0.78f), 0.25f);
    for (float delay : {0.005f, 0.0017f}) Diffuse(room, samples(delay));
    return room;
}

void Mixing::WrapAround(Samples& channel, size_t length) {
    // With a length of 100, sample 250 is added to sample 50. Only samples before `length` are
    // written, so nothing is added twice.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

void Mixing::FadeOut(Samples& channel, size_t length) {
    for (size_t i = 0; i < std::min(length, channel.size()); ++i) {
        // Counts from the end: with a length of 4, the last samples are scaled by 0.75, 0.5, 0.25
        // and 0.
        channel[channel.size() - 1 - i] *= float(i) / float(length);
    }
}

void Mixing::Normalize(Recording& recording, float peak) {
    // Starting above 0 avoids a division by zero on silence.
    float loudest = 1e-6f;
    for (const Samples& channel : recording.channels) {
        for (float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (Samples& channel : recording.channels) {
        // One factor for every channel keeps the balance between left and right.
        for (float& sample : channel) sample *= peak / loudest;
    }
}

}  // namespace Engine
