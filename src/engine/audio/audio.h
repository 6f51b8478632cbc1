/// Sound as the game sees it: clips, a mixer and sources. All of it runs on the world's real-time
/// clock, so it behaves the same with or without an output, and plays on while the game is paused.
#pragma once

#include <map>
#include <span>
#include <string_view>

#include "engine/content/enum_names.h"
#include "engine/core/component.h"

namespace tusk {

class AudioSource;
class Data;
struct SoundFile;

/// content/audio/<name>.ogg. A plain value, valid for as long as the Content; the default is none.
class Sound {
public:
    Sound() = default;

    /// None when there is no such sound.
    static Sound Find(std::string_view name);

    explicit operator bool() const { return file != nullptr; }
    auto operator<=>(const Sound&) const = default;

    std::string_view Name() const;
    std::string_view FilePath() const;
    float Seconds() const;

private:
    const SoundFile* file = nullptr;
};

void ReadValue(const Data& data, Sound& value);

/// Music and Sound both pass through Master.
enum class Bus { Master, Music, Sound };
constexpr auto NamesOf(Bus) {
    return std::array{"Master", "Music", "Sound"};
}

/// One playing of a sound, as it should be heard at this moment.
struct Voice {
    /// Higher for one that began later.
    std::uint64_t id = 0;
    Sound sound;
    float seconds = 0;  ///< How far it has come; negative while it waits to start.
    float gain = 1;     ///< With its source and buses counted in.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// What makes the voices audible. The world owns it; a world without one plays on in silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called every frame with all the voices there are, oldest first.
    virtual void Play(std::span<const Voice> voices) = 0;
    /// While the app is in the background, nothing sounds and no work is done.
    virtual void SetSuspended(bool suspended) = 0;
};

/// `Use<Mixer>()`. It plays through the world's AudioOutput, if one is provided.
class Mixer {
public:
    static constexpr float kSilence = -80;

    /// In decibels: 0 is full, and -80 is silence.
    void SetVolume(Bus bus, float decibels);
    float Volume(Bus bus) const;

    /// Plays a sound that belongs to no source, so nothing cuts it short.
    void PlayOneShot(Sound sound, float volume = 1, float pitch = 1);

    /// How often the sound of that name was started in this world, and whether it runs now. Neither
    /// depends on whether it can be heard.
    int TimesPlayed(std::string_view name) const;
    bool IsPlaying(std::string_view name) const;

    // For the world.
    void Step();
    void SetSuspended(bool suspended);

private:
    friend class AudioSource;

    struct Playback {
        Voice voice;
        Ref<AudioSource> source{};
        float volume = 1;
        bool isClip = false;  ///< Its source's clip, and not a one-shot.
    };

    void Start(Playback playback);
    void Refresh(Playback& playback) const;
    float Gain(Bus bus) const;

    std::array<float, NamesOf(Bus{}).size()> volumes{};
    std::vector<Playback> playbacks;
    std::vector<Voice> voices;
    std::map<std::string_view, int> timesPlayed;
    std::uint64_t lastId = 0;
};

/// Plays one clip at a time, and any number of one-shots over it. Switching it off silences it, and
/// it plays nothing while it is off. Changes to its fields reach whatever it is playing.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the clip from its beginning, after `delay` seconds of real time.
    void Play(float delay = 0);
    void PlayOneShot(Sound sound, float volumeScale = 1);

    /// Ends the clip and the one-shots.
    void Stop();

    // These three leave the one-shots alone.
    void StopClip();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    /// Whether a one-shot runs, or the clip runs or is about to.
    bool IsPlaying() const;

    Sound clip;
    Bus bus = Bus::Sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void SetPaused(bool paused);
};

}  // namespace tusk
