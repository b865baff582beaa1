#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

/// Plays a scene's sound through one music source, one shared source for one-shots without a limit, and a pool for
/// loops and limited sounds. Levels run from 0 to 1; fades are in seconds of unscaled time.
class BaseAudioManager : public Component {
public:
    static void Describe(Fields<BaseAudioManager>& fields);

    /// Starts a sound effect on a source, with its pitch raised or lowered at random by up to that factor.
    static void PlayOn(AudioSource& source, const Asset<AudioClip>& clip, float volume, bool loop,
                       float pitchRandomMultiplier);

    bool EnabledSFX() const { return m_EnabledSFX; }
    bool EnabledMusic() const { return m_EnabledMusic; }
    float MasterVolume() const { return m_MasterVolume; }
    float SFXVolume() const { return m_SFXVolume; }
    float MusicVolume() const { return m_MusicVolume; }

    // These only mute and unmute.
    void EnableSFX(bool enabled);
    void EnableMusic(bool enabled);

    // A new change ends the level's running fade, which then never completes.
    void SetMasterVolume(float value, float fadeDuration = 0, Action<> onComplete = {});
    void SetSFXVolume(float value, float fadeDuration = 0, Action<> onComplete = {});
    void SetMusicVolume(float value, float fadeDuration = 0, Action<> onComplete = {});

    /// Gives the source that it plays on; none once `limitNumber` copies sound, where 0 is no limit.
    Ref<AudioSource> PlaySFX(const Asset<AudioClip>& clip, int limitNumber = 0, bool loop = false,
                             float pitchRandomMultiplier = 1);

    /// If it was the last to play on the shared source, that cuts every other one-shot there too.
    void StopSFX(const Asset<AudioClip>& clip);
    void StopSFXs();

    void PlayMusic(const Asset<AudioClip>& clip, bool loop, float fadeDuration = 0, float volume = 1);

    /// Resumes the current track.
    void PlayMusic(float fadeDuration, float volume);

    /// Plays the tracks in turn, round and round, beginning with the current one if it is among them.
    void PlayMusics(List<Asset<AudioClip>> clips, float fadeDuration = 0, float volume = 1);
    void StopMusic(float fadeDuration = 0, Action<> onComplete = {});
    bool IsPlayingMusic() const { return mMusicSource->IsPlaying(); }

    /// For authoring: makes the first source below it the music source, and the others a pool of at least five.
    void CreateAudioSources();

protected:
    void OnCreate() override;

private:
    /// Sets a level, at once or by a fade, and calls `apply` after each change.
    void ChangeLevel(float& level, Tween& fade, float value, float fadeDuration, void (BaseAudioManager::*apply)(),
                     Action<> onComplete);
    void ApplyMusicVolume();
    void ApplySFXVolume();
    void ApplyAllVolumes();

    /// The pool and the shared source.
    List<Ref<AudioSource>> EffectSources() const;
    Ref<AudioSource> GetSFXSouce(const Asset<AudioClip>& clip, int limitNumber, bool loop);
    Ref<AudioSource> SourceForLoop(const Asset<AudioClip>& clip) const;
    Ref<AudioSource> SourceWithinLimit(const Asset<AudioClip>& clip, int limitNumber);
    Ref<AudioSource> GrowPool();

    Routine IEPlayMusics(List<Asset<AudioClip>> clips, float fadeDuration, float volume);

    bool m_EnabledSFX = true;
    bool m_EnabledMusic = true;
    List<Ref<AudioSource>> mSFXSources;
    Ref<AudioSource> mSFXSourceUnlimited;
    Ref<AudioSource> mMusicSource;
    float m_MasterVolume = 1;
    float m_SFXVolume = 1;
    float m_MusicVolume = 1;
    Tween m_MasterTweener;
    Tween m_MusicTweener;
    Tween m_SFXTweener;
    RoutineHandle m_IEPlayMusics;
};

}  // namespace Orvik::Components
