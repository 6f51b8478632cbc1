/*
 * Plays effects on a pool of sources and music on a source of its own. CreateAudioSources sets
 * both up, and PlaySFX then asks GetSFXSouce for a source, which may refuse. Music volume changes
 * run as routines that are never cancelled: the counters musicStarts and fadesBegun let an older
 * one notice that it has been overtaken. From StopMusic until the next PlayMusic, mStopPlaying
 * holds off volume changes.
 */
#include "framework/audio/base_audio_manager.h"

#include <ranges>

#include "engine/content/fields.h"
#include "foundation/utilities.h"

namespace tusk::framework {

TUSK_COMPONENT(BaseAudioManager);

namespace {

constexpr float kFadeInSeconds = 3;
constexpr float kFadeOutSeconds = 1;
constexpr size_t kSmallPool = 4;
constexpr size_t kFullPool = 16;

std::string SourceName(size_t position) {
    return "SFX_" + std::to_string(position);
}

void Silence(AudioSource& source) {
    source.Stop();
    source.clip = {};
}

}  // namespace

void BaseAudioManager::Describe(Fields& fields) {
    fields("mEnabledSFX", mEnabledSFX)("mEnabledMusic", mEnabledMusic).Optional("mSFXSources", mSFXSources);
    fields.Optional("mSFXSourceUnlimited", mSFXSourceUnlimited).Optional("mMusicSource", mMusicSource);
}

void BaseAudioManager::EnableSFX(bool pValue) {
    mEnabledSFX = pValue;
    for (const Ref<AudioSource>& source : mSFXSources) source->mute = !pValue;
}

void BaseAudioManager::EnableMusic(bool pValue) {
    mEnabledMusic = pValue;
    mMusicSource->mute = !pValue;
    // Music chosen while music was off was stored but not started, so it starts here.
    if (!mMusicSource->IsPlaying()) StartMusic();
}

void BaseAudioManager::PlaySFX(Sound pClip, int limitNumber, bool pLoop, float pPitchRandomMultiplier) {
    AudioSource* source = pClip ? GetSFXSouce(pClip, limitNumber, pLoop) : nullptr;
    if (!source) return;
    source->volume = source->pitch = 1;
    source->loop = pLoop;
    source->clip = pClip;
    // With a multiplier of 2, half the draws fall between 0.5 and 1 and half between 1 and 2, so
    // lower and higher are equally likely.
    if (const float most = pPitchRandomMultiplier; most != 1 && most > 0)
        source->pitch = random.Unit() < 0.5 ? random.Float(1 / most, 1) : random.Float(1, most);
    pLoop ? source->Play() : source->PlayOneShot(pClip);
}

void BaseAudioManager::StopSFX(Sound pClip) {
    for (const Ref<AudioSource>& source : mSFXSources) {
        // Idle sources have an empty clip too, so without the first test an empty pClip would
        // match them.
        if (pClip && source->clip == pClip) Silence(*source);
    }
}

void BaseAudioManager::StopSFXs() {
    for (const Ref<AudioSource>& source : mSFXSources) Silence(*source);
}

void BaseAudioManager::SetSFXVolume(float pValue, float /*pFadeDuration*/, const Callback& pOnComplete) {
    if (mStopPlaying) return;
    for (const Ref<AudioSource>& source : mSFXSources) source->volume = pValue;
    MiscExtension::Raise(pOnComplete);
}

void BaseAudioManager::PlayMusic(Sound pClip, bool pLoop, float pFadeDuration, float pVolume) {
    mStopPlaying = false;
    if (!pClip) return;
    // Muted music must not come back in place of this when music is enabled again.
    mMusicSource->StopClip();
    mMusicSource->clip = pClip;
    mMusicSource->loop = pLoop;
    if (mEnabledMusic) PlayMusic(pFadeDuration, pVolume);
}

void BaseAudioManager::PlayMusic(float pFadeDuration, float pVolume) {
    mStopPlaying = false;
    StartMusic();
    // pFadeDuration only decides whether to fade: 0.5 and 10 both take kFadeInSeconds.
    FadeMusic(0, pVolume, pFadeDuration > 0 ? kFadeInSeconds : 0, {});
}

void BaseAudioManager::StopMusic(float pFadeDuration, Callback pOnComplete) {
    if (!mMusicSource->IsPlaying()) return;
    mStopPlaying = true;
    if (pFadeDuration <= 0) return mMusicSource->Stop();
    // The number of the coming fade is worked out ahead, as FadeMusic raises the counter itself:
    // at 4 now, this expects 5. If music has been started again meanwhile, it is not stopped, and
    // if a newer fade has begun, the volume is left to that one. Otherwise the volume returns to
    // 1, because EnableMusic can restart the source without setting it.
    const auto finish = [this, stopped = musicStarts, fade = fadesBegun + 1, done = std::move(pOnComplete)] {
        if (musicStarts == stopped) mMusicSource->Stop();
        if (fadesBegun == fade) mMusicSource->volume = 1;
        MiscExtension::Raise(done);
    };
    FadeMusic(1, 0, kFadeOutSeconds, finish);
}

void BaseAudioManager::SetMusicVolume(float pValue, float pFadeDuration, Callback pOnComplete) {
    if (!mStopPlaying) FadeMusic(MusicVolume(), pValue, pFadeDuration, std::move(pOnComplete));
}

void BaseAudioManager::CreateAudioSources() {
    const std::vector<AudioSource*> sources = GetObject().GetAllInChildren<AudioSource>();
    mSFXSources.clear();
    for (size_t i = 0; i < sources.size(); ++i) {
        sources[i]->GetObject().name = i == 0 ? "Music" : SourceName(i);
        (i == 0 ? mMusicSource : mSFXSources.emplace_back()) = sources[i];
    }
    // Five or more effect sources are kept as they are, while four or fewer are filled up to
    // sixteen.
    if (mSFXSources.size() > kSmallPool) return;
    while (mSFXSources.size() < kFullPool) CreateMoreSFXSource();
}

AudioSource* BaseAudioManager::GetSFXSouce(Sound pClip, int pLimitNumber, bool pLoop) {
    AudioSource* source = nullptr;
    Guarded(this, [&] {
        // A loop ignores the limit. A null result makes PlaySFX return without playing.
        if (pLoop) {
            source = SourceForLoop(pClip);
        } else {
            source = pLimitNumber > 0 ? SourceWithinLimit(pClip, pLimitNumber) : &*mSFXSourceUnlimited;
        }
    });
    return source;
}

AudioSource& BaseAudioManager::CreateMoreSFXSource() {
    return *mSFXSources.emplace_back(GetObject().AddChild(SourceName(mSFXSources.size())).Add<AudioSource>());
}

Routine BaseAudioManager::IELerp(float pTime, std::function<void(float)> pOnUpdate, Callback pOnFinished) {
    // With a pTime of 1 and frames of 0.25, the updates get 0.25, 0.5 and 0.75, and the end is
    // left to pOnFinished. A pTime of 0 skips the loop, and with it the division.
    for (float elapsed = Time().delta; elapsed < pTime - Clock::kTolerance; elapsed += Time().delta) {
        MiscExtension::Raise(pOnUpdate, elapsed / pTime);
        co_await NextFrame();
    }
    MiscExtension::Raise(pOnFinished);
}

AudioSource* BaseAudioManager::SourceForLoop(Sound clip) const {
    for (const Ref<AudioSource>& source : std::views::reverse(mSFXSources)) {
        if (!source->clip || !source->IsPlaying() || source->clip == clip) return source.Get();
    }
    // When every source is busy with other clips the loop is dropped, as the pool does not grow
    // for it.
    return nullptr;
}

AudioSource* BaseAudioManager::SourceWithinLimit(Sound clip, int limit) {
    AudioSource* lastFree = nullptr;
    int copies = 0;
    for (const Ref<AudioSource>& source : mSFXSources) {
        // A finished source still holds its clip and would count as a copy, so it is cleared
        // before the count.
        if (!source->IsPlaying()) source->clip = {};
        if (!source->clip) lastFree = source.Get();
        copies += source->clip == clip;
    }
    if (copies >= limit) return nullptr;
    // With a limit of 2, a third copy was refused above. Below the limit, a full pool gains a
    // source.
    return lastFree ? lastFree : &CreateMoreSFXSource();
}

void BaseAudioManager::StartMusic() {
    ++musicStarts;
    mMusicSource->Play();
}

void BaseAudioManager::FadeMusic(float from, float to, float seconds, Callback onFinished) {
    // The counter goes up as this lambda is made, which silences the steps of earlier fades at
    // once. Their callbacks are still raised.
    const auto step = [this, from, to, fade = ++fadesBegun](float fraction) {
        if (fade == fadesBegun) mMusicSource->volume = std::lerp(from, to, fraction);
    };
    StartRoutine(IELerp(seconds, step, [step, done = std::move(onFinished)] {
        // IELerp stops short of 1, so this lands the volume exactly on its target.
        step(1);
        MiscExtension::Raise(done);
    }));
}

}  // namespace tusk::framework
