/*
 * Keeps a clock for every sound that plays and tells the audio output, step by step, what should
 * be heard. AudioSource and PlayOneShot only add, remove or mark entries in the mixer's
 * `playbacks`. Step then brings each entry up to date from its source, copies it to `voices`,
 * moves its time and drops the finished ones. A Sound is a light handle to a SoundFile that the
 * Content caches.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/vorbis.h"
#include "engine/content/content.h"

namespace tusk {

TUSK_COMPONENT(AudioSource);

struct SoundFile {
    std::string name;
    std::string path;
    float seconds = 0;
};

Sound Sound::Find(std::string_view name) {
    Content& content = GetContent();
    const SoundFile& file = content.Cached<SoundFile>(name, [&] {
        const std::string asset = "audio/" + std::string(name);
        const std::string path = content.folder + "/" + asset + ".ogg";
        content.MarkUsed(asset);
        return SoundFile{std::string(name), path, VorbisSeconds(path)};
    });
    Sound sound;
    // A file of no length leaves the handle empty, which ReadValue reports and Mixer::Start passes
    // over.
    if (file.seconds > 0) sound.file = &file;
    return sound;
}

std::string_view Sound::Name() const {
    return file ? file->name : std::string_view{};
}

std::string_view Sound::FilePath() const {
    return file ? file->path : std::string_view{};
}

float Sound::Seconds() const {
    return file ? file->seconds : 0;
}

void ReadValue(const Data& data, Sound& value) {
    value = {};
    if (data.IsNull()) return;
    value = Sound::Find(data.AsString());
    if (!value) data.Fail("no sound named \"" + data.AsString() + "\"");
}

void Mixer::SetVolume(Bus bus, float decibels) {
    volumes[static_cast<size_t>(bus)] = decibels;
}

float Mixer::Volume(Bus bus) const {
    return volumes[static_cast<size_t>(bus)];
}

float Mixer::Gain(Bus bus) const {
    // Above kSilence, twenty decibels are a factor of ten: a bus at -20 under a master at -20
    // gives 0.1 * 0.1 = 0.01.
    const float own = Volume(bus) <= kSilence ? 0 : std::pow(10.f, Volume(bus) / 20);
    return bus == Bus::Master ? own : own * Gain(Bus::Master);
}

void Mixer::PlayOneShot(Sound sound, float volume, float pitch) {
    Start({.voice = {.sound = sound, .pitch = pitch}, .volume = volume});
}

int Mixer::TimesPlayed(std::string_view name) const {
    const auto found = timesPlayed.find(name);
    return found == timesPlayed.end() ? 0 : found->second;
}

bool Mixer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(playbacks, [&](const Playback& playback) {
        const Voice& voice = playback.voice;
        // Negative seconds are a delay still running, so such a voice does not count yet.
        return voice.sound.Name() == name && !voice.paused && voice.seconds >= 0;
    });
}

void Mixer::Start(Playback playback) {
    if (!playback.voice.sound) return;
    playback.voice.id = ++lastId;
    ++timesPlayed[playback.voice.sound.Name()];
    playbacks.push_back(playback);
}

void Mixer::Refresh(Playback& playback) const {
    Voice& voice = playback.voice;
    const AudioSource* source = playback.source.Get();
    voice.gain = playback.volume * Gain(source ? source->bus : Bus::Sound);
    // With no source, or one that is gone, the sound goes by the Sound bus and keeps the pitch it
    // had.
    if (!source) return;
    voice.gain *= source->mute ? 0 : std::clamp(source->volume, 0.f, 1.f);
    voice.pitch = source->pitch;
    voice.loop = playback.isClip && source->loop;
}

void Mixer::Step() {
    voices.clear();
    for (Playback& playback : playbacks) {
        Refresh(playback);
        Voice& voice = playback.voice;
        // Copied before its time moves, so the output gets the position at the start of the step.
        // Paused voices are passed on too.
        voices.push_back(voice);
        if (voice.paused) continue;
        // A delay runs at normal speed whatever the pitch: 0.5 s at pitch 2 is still 0.5 s of
        // waiting.
        voice.seconds += Clock::kStep * (voice.seconds < 0 ? 1 : voice.pitch);
        // The surplus is kept: a 2 s loop that reaches 2.01 goes on from 0.01. Being below its
        // length again also saves it from being erased below.
        if (voice.loop && voice.seconds >= voice.sound.Seconds()) voice.seconds -= voice.sound.Seconds();
    }
    std::erase_if(playbacks, [](const Playback& playback) {
        return playback.voice.seconds >= playback.voice.sound.Seconds();
    });
    // Without an output the clocks have still run, so sounds end at the same time as with one.
    if (auto* output = World::Current().TryGet<AudioOutput>()) output->Play(voices);
}

void Mixer::SetSuspended(bool suspended) {
    if (auto* output = World::Current().TryGet<AudioOutput>()) output->SetSuspended(suspended);
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("bus", bus)("volume", volume)("pitch", pitch)("loop", loop)("mute", mute);
    fields("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play(float delay) {
    if (!IsRunning()) return;
    // Only the source's former clip is cut off; its one-shots play on.
    StopClip();
    Use<Mixer>().Start({.voice = {.sound = clip, .seconds = -delay}, .source = this, .isClip = true});
}

void AudioSource::PlayOneShot(Sound sound, float volumeScale) {
    if (IsRunning()) Use<Mixer>().Start({.voice = {.sound = sound}, .source = this, .volume = volumeScale});
}

void AudioSource::Stop() {
    std::erase_if(Use<Mixer>().playbacks, [this](const auto& playback) { return playback.source == this; });
}

void AudioSource::StopClip() {
    std::erase_if(Use<Mixer>().playbacks,
                  [this](const auto& playback) { return playback.isClip && playback.source == this; });
}

void AudioSource::SetPaused(bool paused) {
    for (auto& playback : Use<Mixer>().playbacks) {
        if (playback.isClip && playback.source == this) playback.voice.paused = paused;
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Use<Mixer>().playbacks, [this](const auto& playback) {
        // One-shots count here, and so does a clip still waiting out its delay, which
        // Mixer::IsPlaying leaves out.
        return playback.source == this && !playback.voice.paused;
    });
}

}  // namespace tusk
