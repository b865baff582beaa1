/*
 * Tests how long sources sound, with and without a device, and how note patterns turn into notes
 * or faults. Lengths are measured in unscaled time by running frames until the source stops
 * playing, so nothing has to be heard.
 */
#include "engine/audio/AudioSource.h"

#include <thread>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/synth/Notation.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { Assets::Put("Beep", R"({"tones": [{"attack": 0, "decay": 1}]})"); }

    Ref<AudioSource> Beeper() { return Spawn<AudioSource>(R"({"AudioSource": {"clip": "Beep"}})"); }

    // Gives up after 5 s, which is therefore the result for a source that loops.
    static float SecondsOfSound(Ref<AudioSource> source) {
        const double start = Time::UnscaledElapsed();
        RunUntil([&] { return !source->IsPlaying(); }, 5);
        return static_cast<float>(Time::UnscaledElapsed() - start);
    }
};

TEST_F(AudioSourceTest, ClipsRunTheirLengthWithoutADeviceWhateverTheTimeScale) {
    const auto source = Beeper();
    Time::SetScale(0);
    source->SetMute(true);
    source->Play();
    EXPECT_NEAR(SecondsOfSound(source), 1, 0.05f);

    source->SetLoop(true);
    // A one-shot ends although the source loops, and pitch 2, set after the start, halves its 1 s.
    source->PlayOneShot(source->Clip());
    source->SetPitch(2);
    EXPECT_NEAR(SecondsOfSound(source), 0.5f, 0.05f);

    source->Play();
    EXPECT_NEAR(SecondsOfSound(source), 5, 0.05f);
    source->Owner().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TimeInTheBackgroundDoesNotCount) {
    const auto source = Beeper();
    source->Play();
    RunSeconds(0.5f);
    Runtime::Pause(true);
    Runtime::Pause(false);
    // Ten minutes in the first step after the return must not use up the half second still to
    // play.
    Runtime::Step(600);
    EXPECT_NEAR(SecondsOfSound(source), 0.5f, 0.05f);
}

TEST_F(AudioSourceTest, ADeviceGetsItsSoundsFromTheBackground) {
    // Set before the device is opened: OpenAL Soft's null driver needs no sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    const auto source = Beeper();
    const auto tryVoice = [&] { return Audio::Device()->Play(source->Clip()->Description(), 0, {}); };
    // The sound is not ready at the first try, as it is made in the background; the loop gives it
    // up to 2000 * 5 ms, or 10 s, to arrive.
    EXPECT_FALSE(tryVoice());
    for (int tries = 0; tries < 2000 && !tryVoice(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        RunFrames();
    }
    EXPECT_TRUE(tryVoice());

    source->Play();
    EXPECT_NEAR(SecondsOfSound(source), 1, 0.05f);
}

TEST_F(AudioSourceTest, NotationFollowsTheChordsAndRepeatsToFillThem) {
    std::string played;
    for (const auto& note : Notation::Play("1+3:6 -:2 Bb4:4 x", {"Am", "F#"}, Notation::ReadPitch("G3"))) {
        played += fmt::format("{}/{}@{} ", note.pitch, note.steps, note.start);
    }
    // Pitches count semitones from A4. Over Am, 1 and 3 are A3 and C4, so -12 and -9; over F#, the
    // lowest from G3 up are F#4 and A#4, so -3 and 1. Bb4 stays 1 over both. The pattern fills 16
    // steps and comes once for each chord.
    EXPECT_EQ(played, "-12/6@0 -9/6@0 1/4@8 0/4@12 -3/6@16 1/6@16 1/4@24 0/4@28 ");
}

TEST_F(AudioSourceTest, AMistakeInASongNamesItsPlace) {
    // A chord takes 16 steps, which 15 and 17 miss; H4, 2 and A fill them but give no usable
    // pitch.
    for (int i = 0; const char* pattern : {"A4:15", "A4:17", "H4:16", "A4:0", "2:16", "A:16", ""}) {
        const std::string path = fmt::format("Song{}", ++i);
        Assets::Put(path, fmt::format(R"({{"tempo": 90, "players": {{"lead": {{"instrument": "Bell"}}}},
            "patterns": {{"tune": ["{}"]}}, "sections": {{"verse": {{"chords": "C", "play": {{"lead": "tune"}}}}}},
            "order": ["verse"]}})",
                                      pattern));
        EXPECT_FALSE(Assets::Load<AudioClip>(path)) << pattern;
        EXPECT_THAT(Faults::Take(),
                    testing::ElementsAre(testing::AllOf(HasSubstr(path), HasSubstr("verse.play.lead"))));
    }
}

}  // namespace
}  // namespace Engine
