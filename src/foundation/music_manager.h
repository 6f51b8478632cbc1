/// The one way to play music and interface sounds, and to switch them on and off. Both managers make
/// themselves on first use, from content/templates/singletons/:
///
///     MusicManager::Instance().PlayOneShot(MusicDB::Instance().buyAgent);
#pragma once

#include <map>
#include <span>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "foundation/singleton.h"

namespace tusk {

class Camera;

/// The game's clips.
class MusicDB final : public Singleton<MusicDB> {
public:
    void Describe(Fields& fields) override;

    Sound Music_Home_Random();

    Sound Music_BG, Music_InGame;
    std::vector<Sound> Music_Home;

    // The interface
    Sound SFX_button, SFX_popup, button, button2, buy, buyAgent, upGold, upgradeCharacter, SoundRewarn;
    Sound win, lose, btnAttack, btnDeffen, btnGoHome;

    // Spells
    Sound x2exploid, rainArrow, GiantHeal, Blackhold, teamHeal, goldBonus, Freeze, enemyBleed;
    Sound ImmortalHomeBase, IncreaseKnightBlockDamage, DoubleWarriorCriticalRate;

    // The field
    Sound ArrowHome, miner, xientru, mageatk, SFX_Sword_Atk, SFX_Hammer_Atk, SFX_Die, thunder;
    Sound Bossmove, Bossxh;

private:
    Random random;
};

/// It also plays the click of every button, so that no screen has to.
class MusicManager final : public Singleton<MusicManager> {
public:
    void Describe(Fields& fields) override;

    /// The three saved switches: 1 for on and 0 for off. Setting anything above 0 switches one on.
    float MasterVolume() const { return Switch(Bus::Master); }
    float MusicVolume() const { return Switch(Bus::Music); }
    float SoundVolume() const { return Switch(Bus::Sound); }
    void SetMasterVolume(float volume) { SetSwitch(Bus::Master, volume); }
    void SetMusicVolume(float volume) { SetSwitch(Bus::Music, volume); }
    void SetSoundVolume(float volume) { SetSwitch(Bus::Sound, volume); }

    /// In decibels, until the switches are next applied.
    void SetMusicVolumeWithoutSave(float decibels);
    void SetSoundVolumeWithoutSave(float decibels);
    void ReloadVolume();

    /// The old music stops at once, and the new starts after a short breath.
    void PlayMusic(Sound clip);
    void RandomizeMusic(std::span<const Sound> clips);
    void StopMusic();

    /// Plays over whatever else is playing, unless five copies of this clip already are.
    void PlayOneShot(Sound clip);
    void RandomizeSfx(std::span<const Sound> clips);

    /// Loops one long effect, such as a boss's march.
    void PlaySingle(Sound clip);
    void stopSoundBoss() { effectSource->StopClip(); }
    void pauseSoundBoss() { effectSource->Pause(); }
    void resumeSoundBoss() { effectSource->Resume(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    static float Switch(Bus bus);
    static void SetSwitch(Bus bus, float volume);
    void StartMusic(Sound clip);

    Ref<AudioSource> effectSource, musicSource;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    float delayTime = 0.5f;

    std::map<std::string_view, int> oneShotManager;  ///< How many copies of each clip are playing.
    Random random;
};

/// Plays its clip whenever its object is switched on.
class PlayOnAwake final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Sound audioClip;
};

/// Fades a source with its distance from the camera: full at `minDistance`, silent at `maxDistance`.
class ControlDistanceSound final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    Ref<Camera> mainCamera;
    float minDistance = 2;
    float maxDistance = 20;
};

}  // namespace tusk
