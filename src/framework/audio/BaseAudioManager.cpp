/*
 * Chooses a source for each sound effect, runs the music, and keeps three levels: master, effects
 * and music. A source's volume is its own level times the master, and is set again whenever either
 * changes. Each level has one tween, which its setter ends before starting another. A pool source
 * counts as free by its clip and by whether it plays, so the code that starts, stops and searches
 * must keep the clip up to date.
 */
#include "framework/audio/BaseAudioManager.h"

#include "engine/math/Random.h"
#include "framework/debug/Debug.h"

namespace Orvik::Components {

namespace {

/// An authored pool that is no larger than this is filled up to the full size.
constexpr int kTooSmallPool = 4;
constexpr int kFullPool = 16;

// Dropping the clip as well marks a pool source as free.
void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

// Picks the direction first, so that raising and lowering are equally likely: a multiplier of 2
// gives 0.5 to 1 half of the time, and 1 to 2 otherwise. A single draw from 0.5 to 2 would favour
// raising. A multiplier of 1 draws nothing from the stream.
float RandomPitch(float multiplier) {
    if (multiplier == 1) return 1;
    RandomStream& random = Random::Cosmetic();
    return random.Value() < 0.5f ? random.Range(1 / multiplier, 1.0f) : random.Range(1.0f, multiplier);
}

}  // namespace

void BaseAudioManager::Describe(Fields<BaseAudioManager>& fields) {
    fields.Add("m_EnabledSFX", &BaseAudioManager::m_EnabledSFX);
    fields.Add("m_EnabledMusic", &BaseAudioManager::m_EnabledMusic);
    fields.Add("mSFXSources", &BaseAudioManager::mSFXSources);
    fields.Add("mSFXSourceUnlimited", &BaseAudioManager::mSFXSourceUnlimited);
    fields.Add("mMusicSource", &BaseAudioManager::mMusicSource);
    fields.Add("m_MasterVolume", &BaseAudioManager::m_MasterVolume);
    fields.Add("m_SFXVolume", &BaseAudioManager::m_SFXVolume);
    fields.Add("m_MusicVolume", &BaseAudioManager::m_MusicVolume);
}

void BaseAudioManager::OnCreate() {
    ApplyAllVolumes();
}

void BaseAudioManager::CreateAudioSources() {
    mSFXSources.clear();
    // Only the chosen branch of the conditional below runs, so the pool gains an entry for each
    // source but the first.
    for (int place = 0; const Ref<AudioSource>& source : Owner().GetComponentsInChildren<AudioSource>()) {
        source->Owner().SetName(place == 0 ? "Music" : fmt::format("SFX_{}", place));
        (place++ == 0 ? mMusicSource : mSFXSources.emplace_back()) = source;
    }
    // Four authored sources grow to sixteen, while five stay five.
    if (mSFXSources.Count() > kTooSmallPool) return;
    while (mSFXSources.Count() < kFullPool) GrowPool();
}

// A copy without the empty entries, so that callers may use each source unchecked and the pool
// itself stays as it is.
List<Ref<AudioSource>> BaseAudioManager::EffectSources() const {
    List<Ref<AudioSource>> sources = mSFXSources;
    sources.push_back(mSFXSourceUnlimited);
    sources.RemoveIf(std::logical_not());
    return sources;
}

void BaseAudioManager::EnableSFX(bool enabled) {
    m_EnabledSFX = enabled;
    for (const Ref<AudioSource>& source : EffectSources()) source->SetMute(!enabled);
}

void BaseAudioManager::EnableMusic(bool enabled) {
    m_EnabledMusic = enabled;
    // Needs a music source, whereas ApplyMusicVolume tolerates having none.
    mMusicSource->SetMute(!enabled);
}

void BaseAudioManager::SetMasterVolume(float value, float fadeDuration, Action<> onComplete) {
    // Ended before the comparison, as a running fade would go on to overwrite the level. The level
    // stays where the fade had brought it: cut off at 0.4 on the way from 1 to 0, a request for 1
    // starts from 0.4.
    m_MasterTweener.Kill();
    if (value == m_MasterVolume) return onComplete();
    ChangeLevel(m_MasterVolume, m_MasterTweener, value, fadeDuration, &BaseAudioManager::ApplyAllVolumes, onComplete);
}

void BaseAudioManager::SetSFXVolume(float value, float fadeDuration, Action<> onComplete) {
    m_SFXTweener.Kill();
    if (value == m_SFXVolume) return onComplete();
    ChangeLevel(m_SFXVolume, m_SFXTweener, value, fadeDuration, &BaseAudioManager::ApplySFXVolume, onComplete);
}

void BaseAudioManager::SetMusicVolume(float value, float fadeDuration, Action<> onComplete) {
    m_MusicTweener.Kill();
    // Nothing would be heard of a fade while music is off, and an equal value leaves nothing to
    // fade. Both go through ChangeLevel all the same, which applies the volume and completes at
    // once.
    if (!m_EnabledMusic || value == m_MusicVolume) fadeDuration = 0;
    ChangeLevel(m_MusicVolume, m_MusicTweener, value, fadeDuration, &BaseAudioManager::ApplyMusicVolume, onComplete);
}

void BaseAudioManager::ChangeLevel(float& level, Tween& fade, float value, float fadeDuration,
                                   void (BaseAudioManager::*apply)(), Action<> onComplete) {
    // Holds `level` by reference and may run long after this call returns, so `level` must be a
    // member and not a local.
    const auto set = [this, &level, apply](float now) {
        level = now;
        (this->*apply)();
    };
    if (fadeDuration > 0) {
        fade = Tweens::Value(this, level, value, fadeDuration, set).SetUnscaled().OnComplete(onComplete);
        return;
    }
    set(value);
    onComplete();
}

void BaseAudioManager::ApplyMusicVolume() {
    // A music level of 0.5 under a master of 0.8 gives 0.4.
    if (mMusicSource) mMusicSource->SetVolume(m_MusicVolume * m_MasterVolume);
}

void BaseAudioManager::ApplySFXVolume() {
    for (const Ref<AudioSource>& source : EffectSources()) source->SetVolume(m_SFXVolume * m_MasterVolume);
}

void BaseAudioManager::ApplyAllVolumes() {
    ApplyMusicVolume();
    ApplySFXVolume();
}

void BaseAudioManager::PlayOn(AudioSource& source, const Asset<AudioClip>& clip, float volume, bool loop,
                              float pitchRandomMultiplier) {
    source.SetVolume(volume);
    source.SetLoop(loop);
    // Set for one-shots too, since StopSFX and the count of copies recognise a sound by its
    // source's clip.
    source.SetClip(clip);
    source.SetPitch(RandomPitch(pitchRandomMultiplier));
    loop ? source.Play() : source.PlayOneShot(clip);
}

Ref<AudioSource> BaseAudioManager::PlaySFX(const Asset<AudioClip>& clip, int limitNumber, bool loop,
                                           float pitchRandomMultiplier) {
    // An empty clip must not get further: SourceWithinLimit would count every cleared source as a
    // copy of it.
    const Ref<AudioSource> source = clip ? GetSFXSouce(clip, limitNumber, loop) : nullptr;
    if (source) PlayOn(*source, clip, m_SFXVolume * m_MasterVolume, loop, pitchRandomMultiplier);
    return source;
}

Ref<AudioSource> BaseAudioManager::GetSFXSouce(const Asset<AudioClip>& clip, int limitNumber, bool loop) {
    // A loop ignores `limitNumber` and takes a pool source, so that it can be stopped without
    // cutting the shared one-shots.
    if (limitNumber <= 0 && !loop) return mSFXSourceUnlimited;
    try {
        return loop ? SourceForLoop(clip) : SourceWithinLimit(clip, limitNumber);
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        return nullptr;
    }
}

// Searches from the end and takes the first source that is idle or already has this clip. The pool
// does not grow for loops: if other clips keep every source busy, there is none.
Ref<AudioSource> BaseAudioManager::SourceForLoop(const Asset<AudioClip>& clip) const {
    for (int i = mSFXSources.Count() - 1; i >= 0; --i) {
        const Ref<AudioSource>& source = mSFXSources[i];
        if (!source->Clip() || !source->IsPlaying() || source->Clip() == clip) return source;
    }
    return nullptr;
}

Ref<AudioSource> BaseAudioManager::SourceWithinLimit(const Asset<AudioClip>& clip, int limitNumber) {
    int copies = 0;
    Ref<AudioSource> lastFree;
    for (const Ref<AudioSource>& source : mSFXSources) {
        // Cleared before the count, or copies that have finished would still use up the limit.
        if (!source->IsPlaying()) source->SetClip(nullptr);
        if (source->Clip() == clip) ++copies;
        if (!source->Clip()) lastFree = source;
    }
    // Decided before the pool can grow, so a refused sound adds no source. With a limit of 2 and
    // two copies sounding, the third gets none. Copies on the shared source are not counted.
    if (copies >= limitNumber) return nullptr;
    return lastFree ? lastFree : GrowPool();
}

Ref<AudioSource> BaseAudioManager::GrowPool() {
    const Ref<SceneObject> object = SceneObject::Create(fmt::format("SFX_{}", mSFXSources.Count()), Owner());
    return mSFXSources.emplace_back(object->AddComponent<AudioSource>());
}

void BaseAudioManager::StopSFX(const Asset<AudioClip>& clip) {
    for (const Ref<AudioSource>& source : EffectSources()) {
        // Without the check for an empty clip, it would match every source that has none.
        if (clip && source->Clip() == clip) Silence(*source);
    }
}

void BaseAudioManager::StopSFXs() {
    for (const Ref<AudioSource>& source : EffectSources()) Silence(*source);
}

void BaseAudioManager::PlayMusic(const Asset<AudioClip>& clip, bool loop, float fadeDuration, float volume) {
    // An empty clip leaves the current track as it is.
    if (!clip) return;
    mMusicSource->SetClip(clip);
    mMusicSource->SetLoop(loop);
    // While music is off the track is still put in place, ready for a later call that resumes it.
    if (m_EnabledMusic) PlayMusic(fadeDuration, volume);
}

// Fades from the current level, not from silence. After StopMusic has left the level at 0, a call
// with 2 and 1 rises to full in two seconds; at a level of 1 already, it plays at full at once.
void BaseAudioManager::PlayMusic(float fadeDuration, float volume) {
    if (!mMusicSource->IsPlaying()) mMusicSource->Play();
    ApplyMusicVolume();
    SetMusicVolume(volume, fadeDuration);
}

void BaseAudioManager::PlayMusics(List<Asset<AudioClip>> clips, float fadeDuration, float volume) {
    // Two routines would otherwise take turns at changing the track.
    m_IEPlayMusics.Stop();
    m_IEPlayMusics = StartRoutine(IEPlayMusics(std::move(clips), fadeDuration, volume));
}

// Takes the list by value, as the routine needs it long after its caller has returned. A single
// track loops by itself and needs no routine.
Routine BaseAudioManager::IEPlayMusics(List<Asset<AudioClip>> clips, float fadeDuration, float volume) {
    if (clips.Count() == 1) PlayMusic(clips[0], true, fadeDuration, volume);
    if (clips.Count() <= 1) co_return;

    // With three tracks and the current one at 2, the order is 2, 0, 1, 2. If it is not among
    // them, the first is next.
    for (int index = std::max(clips.IndexOf(mMusicSource->Clip()), 0);; index = (index + 1) % clips.Count()) {
        mMusicSource->SetClip(clips[index]);
        if (!mMusicSource->IsPlaying()) mMusicSource->SetLoop(false);
        // While music is off the tracks still go round, at level 0.
        PlayMusic(fadeDuration, m_EnabledMusic ? volume : 0);

        // Even a list of tracks that cannot play must let the frame end.
        co_await NextFrame();
        co_await While([this] { return mMusicSource->IsPlaying(); });
    }
}

// The source stops only once the level has reached 0. Setting the music level before then ends the
// fade, and with it both the stop and `onComplete`. Afterwards the level stays at 0 until
// something sets it again.
void BaseAudioManager::StopMusic(float fadeDuration, Action<> onComplete) {
    SetMusicVolume(0, fadeDuration, [this, onComplete] {
        mMusicSource->Stop();
        onComplete();
    });
}

}  // namespace Orvik::Components
