/*
 * Plays short generated clips through the audio managers and checks which source sounds, at what
 * volume and for how long. The fixture clones one AudioManager and stores three clips of a second
 * each, A, B and C, which serve as both effects and music; the tests then move time on and look
 * sources up by object name. The later tests add a second manager, SFXSource components and the
 * HybirdAudioManager.
 */
#include "framework/audio/AudioManager.h"

#include "engine/math/Random.h"
#include "framework/audio/AudioCollection.h"
#include "framework/audio/HybirdAudioManager.h"
#include "framework/audio/HybirdAudioSFX.h"
#include "framework/audio/SFXSource.h"
#include "support/EngineTest.h"

namespace Orvik::Components {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public EngineTest {
protected:
    // The body runs after m_Manager is cloned, so the tests depend on the manager looking up its
    // clips when it plays them, not when it is made.
    AudioManagerTest() {
        for (const char* name : {"A", "B", "C"}) Assets::Put(name, R"({"tones": [{"attack": 0, "decay": 1}]})");
        Assets::Put("AudioCollection", R"({"sfxClips": ["A", "B", "C"], "musicClips": ["A", "B", "C"]})");
    }

    AudioSource& Source(std::string_view name) { return *m_Manager->Owner().Find(name)->GetComponent<AudioSource>(); }

    Ref<AudioManager> m_Manager = Clone(Templates::Load<AudioManager>("Sounds/AudioManager"));
};

TEST_F(AudioManagerTest, ChoosesSourcesByLimitAndLoop) {
    EXPECT_EQ(m_Manager->PlaySFX("B"), &Source("SFX_Shared"));
    // Names must match in case, and the 3 below is one past the last id.
    EXPECT_FALSE(m_Manager->PlaySFX("b"));
    EXPECT_FALSE(m_Manager->PlaySFX(3));

    EXPECT_EQ(m_Manager->PlaySFX(0, 2), &Source("SFX_16"));
    RunSeconds(0.5f);
    EXPECT_EQ(m_Manager->PlaySFX(0, 2), &Source("SFX_15"));
    EXPECT_FALSE(m_Manager->PlaySFX(0, 2));
    // 1.1 seconds after the first play its clip is over, while the second has 0.4 left, so just
    // SFX_16 is free again.
    RunSeconds(0.6f);
    EXPECT_EQ(m_Manager->PlaySFX(0, 2), &Source("SFX_16"));

    // A full pool refuses a new loop, but grows for a one-shot.
    const Ref<AudioSource> loop = m_Manager->PlaySFX(1, 0, true);
    // Two effects still sound and the loop is the third, so thirteen more fill the pool of
    // sixteen.
    for (int i = 0; i < 13; ++i) m_Manager->PlaySFX(0, 99);
    EXPECT_EQ(m_Manager->PlaySFX(1, 0, true), loop);
    EXPECT_FALSE(m_Manager->PlaySFX(2, 0, true));
    EXPECT_EQ(m_Manager->PlaySFX(2, 1)->Owner().SiblingIndex(), 18);

    RunSeconds(2);
    EXPECT_TRUE(loop->IsPlaying());
    m_Manager->StopSFX(1);
    EXPECT_FALSE(loop->IsPlaying());

    m_Manager->EnableSFX(false);
    EXPECT_TRUE(loop->IsMuted());
    EXPECT_FALSE(m_Manager->PlaySFX(0));
}

TEST_F(AudioManagerTest, FadesRunInAPauseAndAReplacedFadeNeverCompletes) {
    // With scaled time at a standstill, fades can go on only if they run on unscaled time.
    Time::SetScale(0);
    List<std::string> completed;
    m_Manager->PlayMusicById(0, true, 0, 0.5f);
    m_Manager->StopMusic(1, [&] { completed.push_back("stop"); });
    m_Manager->SetMasterVolume(0.4f, 1, [&] { completed.push_back("master"); });
    // The volume is 1 already, so this completes at once despite its nine seconds.
    m_Manager->SetSFXVolume(1, 9, [&] { completed.push_back("unchanged"); });
    RunSeconds(0.5f);
    EXPECT_THAT(m_Manager->MasterVolume(), testing::AllOf(testing::Gt(0.4f), testing::Lt(1)));
    // Replaces the stop halfway through its fade, so "stop" must never be noted.
    m_Manager->PlayMusicById(0, true, 0.2f, 0.5f);
    RunSeconds(1);
    EXPECT_THAT(completed, ElementsAre("unchanged", "master"));
    EXPECT_TRUE(m_Manager->IsPlayingMusic());
    // The track's 0.5 times the master's 0.4; the effects below have 1 * 0.4.
    EXPECT_FLOAT_EQ(Source("Music").Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Source("SFX_3").Volume(), 0.4f);

    m_Manager->StopMusic(0.2f);
    RunSeconds(0.3f);
    EXPECT_FALSE(m_Manager->IsPlayingMusic());
}

TEST_F(AudioManagerTest, APlaylistGoesOnFromTheCurrentTrackAndRound) {
    m_Manager->PlayMusic("B", false);
    RunSeconds(0.6f);
    // B has 0.4 seconds left and is not restarted, so changes come at 0.4, 1.4, 2.4 and 3.4;
    // sampling every 0.9 from 0 hears B, C, A, B, C.
    m_Manager->PlayMusicByIds({0, 1, 2}, 0, 0.5f);
    std::string heard;
    for (int i = 0; i < 5; ++i) {
        heard += Source("Music").Clip()->Name();
        RunSeconds(0.9f);
    }
    EXPECT_EQ(heard, "BCABC");

    m_Manager->PlayMusicByIds({7, 8});
    RunFrames(3);
    EXPECT_FALSE(m_Manager->IsPlayingMusic());
}

TEST_F(AudioManagerTest, WithMusicOffATrackIsOnlyChosenAndAPlaylistRunsSilently) {
    m_Manager->EnableMusic(false);
    // The track is chosen without playing, and its 0.3 does not become the music volume.
    m_Manager->PlayMusicById(1, true, 0, 0.3f);
    EXPECT_EQ(Source("Music").Clip()->Name(), "B");
    EXPECT_FALSE(m_Manager->IsPlayingMusic());
    EXPECT_EQ(m_Manager->MusicVolume(), 1);

    m_Manager->PlayMusicByIds({0, 1}, 10, 0.5f);
    EXPECT_TRUE(m_Manager->IsPlayingMusic());
    EXPECT_EQ(m_Manager->MusicVolume(), 0);
}

TEST_F(AudioManagerTest, ASecondManagerGoesAndAuthoringFillsThePool) {
    const auto second = Spawn<AudioManager>(R"({"AudioManager": {}, "children": {"One": {"AudioSource": {}}}})");
    second->CreateAudioSources();
    EXPECT_EQ(second->Owner().Child(0).Name(), "Music");
    EXPECT_EQ(second->PlaySFX(0, 1)->Name(), "SFX_15");
    // The surplus manager still works until a frame has run; then it is gone and the first stays
    // the instance.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::Instance(), m_Manager);
}

TEST_F(AudioManagerTest, OnlyASoundWithItsOwnSourceHasAVolumeAndCanBeStopped) {
    const auto beam = Spawn<SFXSource>(R"({"AudioSource": {"clip": "A", "playOnStart": true}, "SFXSource":
        {"mClips": ["C"], "mIsLoop": true, "m_AudioSource": ".", "m_Vol": 1.5, "mPitchRandomMultiplier": 2}})");
    const Ref<AudioSource> own = beam->GetComponent<AudioSource>();
    EXPECT_FALSE(own->IsPlaying());
    m_Manager->SetSFXVolume(0.5f);
    Random::Cosmetic().Force({0, 0.2, 0.625});
    beam->PlaySFX();
    RunSeconds(3);
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_EQ(own->Clip()->Name(), "C");
    // m_Vol 1.5 times the effects' volume 0.5.
    EXPECT_EQ(own->Volume(), 0.75f);
    EXPECT_EQ(own->Pitch(), 0.625f);
    beam->StopSFX();
    EXPECT_FALSE(own->IsPlaying());

    const auto gun = Spawn<SFXSource>(R"({"SFXSource": {"mClips": ["Unknown"]}})");
    gun->PlaySFX();
    // Without a source of its own the stop just logs; the unknown clip name played A and logged
    // nothing.
    gun->StopSFX();
    EXPECT_EQ(Source("SFX_Shared").Clip()->Name(), "A");
    EXPECT_THAT(m_LogLines, ElementsAre("This AudioSFX must have independent to able to stop, " + gun->Name()));
}

TEST_F(AudioManagerTest, HybridRecordsAreFoundInAnyCaseAndKeepTheirLimits) {
    Assets::Put("HybirdAudioCollection", R"({
        "SFXClips": [{"fileName": "Zap", "id": 7, "limitNumber": 2, "clip": "A"}, {"id": 7, "clip": "B"}],
        "musicClips": [{"fileName": "Theme", "id": 7, "clip": "C"}]})");
    const auto manager = Spawn<HybirdAudioManager>(R"({"HybirdAudioManager": {}, "AudioSource": {}})");
    manager->CreateAudioSources();
    const auto sounding = [&] {
        std::string names;
        for (const auto& source : manager->Owner().GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying()) names += source->Clip()->Name();
        }
        return names;
    };

    Spawn<HybirdAudioSFX>(R"({"HybirdAudioSFX": {"mIdStrings": ["Zip"]}})")->PlaySFX();
    EXPECT_THAT(m_LogLines, ElementsAre("Not found SFX id Zip"));
    Spawn<HybirdAudioSFX>(R"({"HybirdAudioSFX": {"mIdStrings": ["zAP"]}})")->PlaySFX();
    EXPECT_EQ(sounding(), "A");
    manager->PlaySFXById(7);
    // Refused: the record's limit of 2 counts plays by id and by name together.
    manager->PlaySFX("ZAP");
    manager->PlayMusicById(7, true);
    EXPECT_EQ(sounding(), "CAA");
    manager->StopSFXByIndex(0);
    EXPECT_EQ(sounding(), "C");
}

}  // namespace
}  // namespace Orvik::Components
