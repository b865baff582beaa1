/*
 * Renders the effects and tracks of the AudioCollection and checks them as sound.
 * ExpectSoundAndDistinct tests each clip's length, peak, loudness and ends, then compares its
 * Fingerprint with those of the clips before it. The other tests hold the collection against the
 * id tables and look for enough notes in each track's main parts.
 */
#include "engine/audio/synth/Song.h"
#include "framework/audio/AudioCollection.h"
#include "framework/audio/AudioManager.h"
#include "support/EngineTest.h"

namespace Orvik::Components {
namespace {

using SoundContentTest = EngineTest;

/// A coarse spectrogram: the strength of some pitches in eight slices of time, scaled to length 1.
std::vector<float> Fingerprint(const Samples& samples, int sampleRate, float sliceSeconds) {
    constexpr int kWindow = 256;
    // Whole windows only: 22050 Hz and 0.06 s give about 1323 / 256 = 5, so eight slices cover
    // 10240 samples, roughly the first 0.46 seconds.
    const int windowsPerSlice = static_cast<int>(sliceSeconds * sampleRate) / kWindow;
    std::vector<float> print;
    const int nyquist = sampleRate / 2;
    for (int slice = 0; slice < 8; ++slice) {
        for (float hertz = 80; hertz < nyquist; hertz *= 1.3f) {
            // Goertzel's method: this one factor tunes the recurrence below to the pitch, with no
            // full transform.
            const float twist = 2 * std::cos(2 * Math::kPi * hertz / sampleRate);
            float energy = 0;
            for (int window = slice * windowsPerSlice; window < (slice + 1) * windowsPerSlice; ++window) {
                float last = 0, before = 0;
                for (std::size_t i = std::size_t(window) * kWindow;
                     i < std::min<std::size_t>(std::size_t(window + 1) * kWindow, samples.size()); ++i) {
                    // The new value is worked out from the old `last` and `before` ahead of the
                    // exchange, which then shifts `last` into `before`.
                    before = std::exchange(last, samples[i] + twist * last - before);
                }
                energy += last * last + before * before - twist * last * before;
            }
            // Rounding can leave a tiny negative energy, whose root would be NaN.
            print.push_back(std::sqrt(std::max(energy, 0.0f) * hertz));
        }
    }
    // Once scaled to length 1, two prints have their inner product as likeness, with 1 for the
    // same shape.
    const float length = std::sqrt(std::inner_product(print.begin(), print.end(), print.begin(), 0.0f));
    for (float& strength : print) strength /= length;
    return print;
}

/// Every clip has its stated length, is loud enough, does not clip or click, and resembles no other.
void ExpectSoundAndDistinct(const List<Asset<AudioClip>>& clips, int sampleRate, float sliceSeconds) {
    List<std::vector<float>> prints;
    for (const Asset<AudioClip>& clip : clips) {
        SCOPED_TRACE(clip->Name());
        const Recording recording = clip->Description()->Render(sampleRate);
        for (const Samples& channel : recording.channels) {
            EXPECT_NEAR(float(channel.size()) / sampleRate, clip->Length(), 0.01f);
            EXPECT_TRUE(std::ranges::all_of(channel, [](float sample) { return std::abs(sample) < 0.95f; }));
            // Mean square, so 0.0005 asks for a root mean square above about 0.022.
            EXPECT_GT(std::inner_product(channel.begin(), channel.end(), channel.begin(), 0.0) / channel.size(),
                      0.0005);
            EXPECT_NEAR(channel.back(), channel.front(), 0.15f);
        }
        prints.push_back(Fingerprint(recording.channels[0], sampleRate, sliceSeconds));
        // Stops short of the print just added, so a clip is not compared with itself and each pair
        // comes up once.
        for (int other = 0; other + 1 < prints.Count(); ++other) {
            const float likeness =
                std::inner_product(prints[other].begin(), prints[other].end(), prints.back().begin(), 0.0f);
            EXPECT_LT(likeness, 0.93f) << "beside " << clips[other]->Name();
        }
    }
}

TEST_F(SoundContentTest, TheCollectionAgreesWithTheTables) {
    const auto expectAgreement = [](const auto& clips, const auto& names, const List<Enumerator>& members) {
        // Failing here leaves just the lambda, so the music is still checked; the indexing below
        // needs equal sizes.
        ASSERT_EQ(clips.size(), names.size());
        for (int id = 0; id < clips.Count(); ++id) {
            EXPECT_EQ(clips[id]->Name(), names[id]);
            EXPECT_EQ(members[id].name, names[id]);
        }
    };
    expectAgreement(AudioCollection::Instance().sfxClips, SfxIDs::idStrings, Enumerators<SfxIDs::Sfx>());
    expectAgreement(AudioCollection::Instance().musicClips, MusicIDs::idStrings, Enumerators<MusicIDs::Music>());
}

TEST_F(SoundContentTest, TheEffectsAreSoundAndDistinct) {
    ExpectSoundAndDistinct(AudioCollection::Instance().sfxClips, 22050, 0.06f);
}

TEST_F(SoundContentTest, TheTracksAreSoundAndDistinct) {
    ExpectSoundAndDistinct(AudioCollection::Instance().musicClips, 4000, 0.25f);
}

TEST_F(SoundContentTest, EachTrackIsLongAndHasBassDrumsAndAMelody) {
    for (const Asset<AudioClip>& clip : AudioCollection::Instance().musicClips) {
        SCOPED_TRACE(clip->Name());
        EXPECT_GE(clip->Length(), 45);
        // Each track must be described by a Song, as the result of the cast is used directly.
        const auto& players = clip->Description().As<const Song>()->Players();
        for (const char* part : {"kick", "snare", "bass", "lead"})
            EXPECT_GT(players.At(part).notes.size(), 30u) << part;
    }
}

}  // namespace
}  // namespace Orvik::Components
