/// A general player of effects and music, apart from the game's own MusicManager. Its sources are
/// components of its object's children.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace tusk::framework {

/// Fades run on game time. A later change of the music's volume takes over from a fade, which still
/// calls back when its time is up.
class BaseAudioManager : public Component {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;

    bool EnabledSFX() const { return mEnabledSFX; }
    bool EnabledMusic() const { return mEnabledMusic; }
    float MusicVolume() const { return mMusicSource->volume; }
    void EnableSFX(bool pValue);
    void EnableMusic(bool pValue);

    /// Unless `limitNumber` copies are sounding already; 0 is no limit. A multiplier of 2 plays it at
    /// anything from half to double its pitch.
    void PlaySFX(Sound pClip, int limitNumber, bool pLoop = false, float pPitchRandomMultiplier = 1);
    /// These three reach only effects that loop or have a limit.
    void StopSFX(Sound pClip);
    void StopSFXs();
    void SetSFXVolume(float pValue, float pFadeDuration = 0, const Callback& pOnComplete = {});

    /// Any fade duration above 0 gives the same fade: 3 s in, and 1 s out.
    void PlayMusic(Sound pClip, bool pLoop, float pFadeDuration = 0, float pVolume = 1);
    void PlayMusic(float pFadeDuration = 0, float pVolume = 1);
    /// Only a stop that fades calls back.
    void StopMusic(float pFadeDuration = 0, Callback pOnComplete = {});
    /// Does nothing from a stop until music is next played.
    void SetMusicVolume(float pValue, float pFadeDuration = 0, Callback pOnComplete = {});

    /// Makes the first source under it the music's and the rest its pool, which it fills up if it is small.
    void CreateAudioSources();

    /// None when the effect is to be dropped.
    AudioSource* GetSFXSouce(Sound pClip, int pLimitNumber, bool pLoop);
    AudioSource& CreateMoreSFXSource();

    /// Reports each frame how much of the time has gone, short of all of it, and then finishes.
    static Routine IELerp(float pTime, std::function<void(float)> pOnUpdate, Callback pOnFinished);

private:
    AudioSource* SourceForLoop(Sound clip) const;
    AudioSource* SourceWithinLimit(Sound clip, int limit);
    void StartMusic();
    void FadeMusic(float from, float to, float seconds, Callback onFinished);

    bool mEnabledSFX = true;
    bool mEnabledMusic = true;
    std::vector<Ref<AudioSource>> mSFXSources;
    Ref<AudioSource> mSFXSourceUnlimited, mMusicSource;
    bool mStopPlaying = false;
    // Counted, so that a fade can tell whether something has come after it.
    int fadesBegun = 0;
    int musicStarts = 0;
    Random random;
};

}  // namespace tusk::framework
