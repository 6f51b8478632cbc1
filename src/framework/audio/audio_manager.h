/// Two front ends that look clips up in a table. A screen holds its own manager, and a lookup that finds
/// nothing does nothing.
#pragma once

#include "framework/audio/base_audio_manager.h"
#include "framework/common/scene_instance.h"

namespace tusk::framework {

/// content/tables/audio-collection.yaml. A clip's name is its path, such as "sfx/click".
struct AudioCollection {
    static const AudioCollection& Instance();

    void Describe(Fields& fields);

    Sound GetSFXClip(int pIndex) const;
    Sound GetMusicClip(int pKey) const;
    /// `pIndex` is written only when there is such a clip.
    Sound GetSFXClip(std::string_view pName, int* pIndex = nullptr) const;
    Sound GetMusicClip(std::string_view pKey, int* pIndex = nullptr) const;

    std::vector<Sound> sfxClips, musicClips;
};

class AudioManager final : public BaseAudioManager {
public:
    static AudioManager* Instance() { return Use<SceneInstance<AudioManager>>().stored.Get(); }

    using BaseAudioManager::PlayMusic;
    using BaseAudioManager::PlaySFX;
    using BaseAudioManager::StopSFX;

    void PlaySFX(std::string_view pFileName, int limitNumber, bool pLoop = false,
                 float pPitchRandomMultiplier = 1);
    void PlaySFX(int pIndex, int limitNumber, bool pLoop = false, float pPitchRandomMultiplier = 1);
    void StopSFX(int pIndex);

    void PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration = 0);
    /// `pId` is its place in the list.
    void PlayMusicById(int pId, bool pLoop, float pFadeDuration = 0, float pVolume = 1);

private:
    void OnCreate() override { Use<SceneInstance<AudioManager>>().Claim(*this); }
};

/// content/tables/hybird-audio-collection.yaml, where each clip has a name, a number and its own limit.
struct HybirdAudioCollection {
    struct Clip {
        void Describe(Fields& fields);

        std::string fileName;
        int id = 0;
        int limitNumber = 0;
        Sound clip;
    };

    static const HybirdAudioCollection& Instance();

    void Describe(Fields& fields);

    /// Case does not matter in a name. Without such a clip, `pIndex` becomes -1.
    const Clip* GetClip(std::string_view pName, bool pIsMusic, int* pIndex = nullptr) const;
    const Clip* GetClipById(int pId, bool pIsMusic, int* pIndex = nullptr) const;
    const Clip* GetClipByIndex(int pIndex, bool pIsMusic) const;

    std::vector<Clip> SFXClips, musicClips;

private:
    const Clip* FindClip(bool isMusic, int* index, const std::function<bool(const Clip&)>& matches) const;
};

class HybirdAudioManager final : public BaseAudioManager {
public:
    static HybirdAudioManager* Instance() { return Use<SceneInstance<HybirdAudioManager>>().stored.Get(); }

    using BaseAudioManager::PlayMusic;
    using BaseAudioManager::PlaySFX;

    void PlaySFX(std::string_view pFileName, bool pLoop = false, float pPitchRandomMultiplier = 1);
    void PlaySFXById(int pId, bool pLoop = false, float pPitchRandomMultiplier = 1);
    void PlaySFXByIndex(int pIndex, bool pLoop = false, float pPitchRandomMultiplier = 1);
    void StopSFXById(int pId);
    void StopSFXByIndex(int pIndex);

    void PlayMusic(std::string_view pFileName, bool pLoop, float pFadeDuration = 0);
    void PlayMusicById(int pId, bool pLoop, float pFadeDuration = 0, float pVolume = 1);
    void PlayMusicByIndex(int pIndex, bool pLoop, float pFadeDuration = 0, float pVolume = 1);

private:
    void OnCreate() override { Use<SceneInstance<HybirdAudioManager>>().Claim(*this); }

    void PlayEffect(const HybirdAudioCollection::Clip* effect, bool loop, float pitchMultiplier);
    void PlayTune(const HybirdAudioCollection::Clip* tune, bool loop, float fadeDuration, float volume);
};

}  // namespace tusk::framework
