/// Sound as the game sees it: clips, a mixer and sources. All of it runs on the world's clock, so it
/// behaves the same with or without an output.
#pragma once

#include <string_view>

#include "engine/content/enum_names.h"
#include "engine/core/component.h"

namespace tusk {

class Data;
struct SoundFile;

/// content/audio/<name>.ogg. A plain value, valid for as long as the Content; the default is none.
class Sound {
public:
    Sound() = default;

    /// None when there is no such sound.
    static Sound Find(std::string_view name);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string_view Name() const;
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

/// `Use<Mixer>()`. It plays through the world's AudioOutput, if one is provided.
class Mixer {
public:
    /// In decibels: 0 is full, and -80 is silence.
    void SetVolume(Bus bus, float decibels);
    float Volume(Bus bus) const;

    /// Plays a sound that belongs to no source, such as a button's click.
    void PlayOneShot(Sound sound, float volume = 1, float pitch = 1);
};

/// Plays one clip at a time, and any number of one-shots over it. Switching it off silences it.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    void PlayOneShot(Sound sound, float volumeScale = 1);

    Sound clip;
    Bus bus = Bus::Sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
};

}  // namespace tusk
