#include "engine/audio/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/vorbis.h"
#include "engine/core/log.h"

namespace tusk {
namespace {

/// Room for the sounds to add up, so that the device's limiter seldom has to step in.
constexpr float kHeadroom = 0.7f;

constexpr size_t kMaxChannels = 24;
constexpr int kMaxCopies = 3;
/// Copies of a sound that start closer together than this are heard as one, only louder.
constexpr float kMinSecondsApart = 0.07f;
/// Each further copy is quieter and a little out of tune, which makes a crowd of what would be an echo.
constexpr float kCopyGain = 0.8f;
constexpr float kCopyDetune = 0.06f;

/// Longer than the stretch that a device mixes at once.
constexpr int kFadeFrames = 6;

/// A sound this long is a tune, which takes tens of megabytes decoded. Once nothing plays it, it is let
/// go, and decoded again if it comes back.
constexpr float kTuneSeconds = 30;

/// Shuts standard error for as long as it lives.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Each sound system that is tried in vain complains in its own words, and they share no switch for it.
ALCdevice* OpenDefaultDevice() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

/// Runs on a worker thread. Whole sounds are kept, so that a loop has no gap and no hitch can starve it.
ALuint LoadBuffer(const std::string& path) {
    const Samples samples = DecodeVorbis(path);
    if (samples.interleaved.empty()) {
        LogWarning("{} cannot be decoded", path);
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.interleaved.data(),
                 static_cast<ALsizei>(std::span(samples.interleaved).size_bytes()), samples.rate);
    return buffer;
}

}  // namespace

/// An open device and its context, which is the current one.
struct OpenAlOutput::Device {
    Device(ALCdevice* handle, std::vector<ALCint> attributes, bool loopback)
        : handle(handle), loopback(loopback) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (handle) context = alcCreateContext(handle, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ALCdevice* const handle;
    const bool loopback;
    ALCcontext* context = nullptr;
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::Open() {
    return Adopt(std::make_unique<Device>(OpenDefaultDevice(), std::vector<ALCint>{}, false));
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
    return Adopt(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format, true));
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::Adopt(std::unique_ptr<Device> device) {
    if (!device->context) {
        LogInfo("there is no audio device, so the game will be silent");
        return nullptr;
    }
    return std::shared_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device(std::move(device)) {}

OpenAlOutput::~OpenAlOutput() {
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const FadingSource& entry : fading) alDeleteSources(1, &entry.source);
    for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer.get());
}

void OpenAlOutput::Play(std::span<const Voice> voices) {
    SweepFading();
    for (size_t i = channels.size(); i-- > 0;) {
        const auto voice = std::ranges::lower_bound(voices, channels[i].voice.id, {}, &Voice::id);
        if (voice != voices.end() && voice->id == channels[i].voice.id) {
            Update(channels[i], *voice);
        } else {
            Release(channels.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const Voice& voice : voices) {
        if (voice.id <= newestVoice) continue;
        newestVoice = voice.id;
        Admit(voice);
    }
}

void OpenAlOutput::Admit(const Voice& voice) {
    // Loops are few and must last, so they are never refused and never make way.
    const auto isBrief = [](const Channel& channel) { return !channel.voice.loop; };
    const auto isCopy = [&](const Channel& channel) {
        return !voice.loop && isBrief(channel) && channel.voice.sound == voice.sound;
    };
    const auto isTooClose = [&](const Channel& channel) {
        return isCopy(channel) && std::abs(channel.voice.seconds - voice.seconds) < kMinSecondsApart;
    };
    if (std::ranges::any_of(channels, isTooClose)) return;

    const auto copies = std::ranges::count_if(channels, isCopy);
    if (copies >= kMaxCopies) {
        Release(std::ranges::find_if(channels, isCopy));
    } else if (channels.size() >= kMaxChannels) {
        // The one that is nearest its end is the least missed.
        const auto fadedMost = std::ranges::max_element(channels, {}, [&](const Channel& channel) {
            return isBrief(channel) ? channel.voice.seconds / channel.voice.sound.Seconds() : -1;
        });
        if (isBrief(*fadedMost)) Release(fadedMost);
    }

    Channel& channel = channels.emplace_back(Channel{.voice = voice});
    if (copies > 0) {
        channel.gainScale = std::pow(kCopyGain, static_cast<float>(copies));
        channel.pitchScale = 1 + random.Float(-kCopyDetune, kCopyDetune);
    }
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Update(channel, voice);
}

void OpenAlOutput::Update(Channel& channel, const Voice& voice) {
    const bool wasPaused = std::exchange(channel.voice, voice).paused;
    alSourcef(channel.source, AL_GAIN, voice.gain * channel.gainScale * kHeadroom);
    alSourcef(channel.source, AL_PITCH, voice.pitch * channel.pitchScale);
    alSourcei(channel.source, AL_LOOPING, voice.loop);

    if (!channel.started) {
        const ALuint buffer = BufferOf(voice.sound);
        if (!buffer || voice.seconds < 0 || voice.paused) return;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(channel.source);
        channel.started = true;
    } else if (voice.paused != wasPaused) {
        voice.paused ? alSourcePause(channel.source) : alSourcePlay(channel.source);
    }
}

void OpenAlOutput::Release(std::vector<Channel>::iterator channel) {
    alSourcef(channel->source, AL_GAIN, 0);
    fading.push_back({channel->source, channel->voice.sound, kFadeFrames});
    channels.erase(channel);
}

void OpenAlOutput::SweepFading() {
    std::vector<Sound> faded;
    for (FadingSource& entry : fading) {
        if (--entry.framesLeft > 0) continue;
        alDeleteSources(1, &entry.source);
        faded.push_back(entry.sound);
    }
    std::erase_if(fading, [](const FadingSource& entry) { return entry.framesLeft == 0; });
    for (const Sound sound : faded) ForgetUnheardTune(sound);
}

void OpenAlOutput::ForgetUnheardTune(Sound sound) {
    if (sound.Seconds() < kTuneSeconds) return;
    if (std::ranges::any_of(channels,
                            [sound](const Channel& channel) { return channel.voice.sound == sound; }) ||
        std::ranges::find(fading, sound, &FadingSource::sound) != fading.end()) {
        return;
    }
    const auto found = buffers.find(sound);
    if (found == buffers.end() ||
        found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    if (const ALuint buffer = found->second.get()) alDeleteBuffers(1, &buffer);
    buffers.erase(found);
}

unsigned OpenAlOutput::BufferOf(Sound sound) {
    std::shared_future<unsigned>& buffer = buffers[sound];
    if (!buffer.valid()) buffer = std::async(std::launch::async, LoadBuffer, std::string(sound.FilePath()));
    // A loopback has no listener to keep waiting, and should come out the same every time.
    const bool ready =
        device->loopback || buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return ready ? buffer.get() : 0;
}

void OpenAlOutput::SetSuspended(bool suspended) {
    if (device->loopback) return;
    suspended ? alcDevicePauseSOFT(device->handle) : alcDeviceResumeSOFT(device->handle);
}

void OpenAlOutput::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace tusk
