/// Makes the mixer's voices audible through OpenAL Soft, and thins a crowd of them out so that a big
/// battle stays clear. The world owns it, and there is one at a time:
///
///     if (auto speakers = OpenAlOutput::Open()) world.Provide<AudioOutput>(speakers);
#pragma once

#include <future>

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace tusk {

class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The machine's speakers, or none when it has none.
    static std::shared_ptr<OpenAlOutput> Open();

    /// An output that is heard only through Render.
    static std::shared_ptr<OpenAlOutput> OpenLoopback();

    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void Play(std::span<const Voice> voices) override;
    void SetSuspended(bool suspended) override;

    /// Mixes the next stretch of a loopback output, left and right in turn.
    void Render(std::span<float> samples);

    /// How many sounds are kept decoded, or are being decoded.
    size_t SoundsHeld() const { return buffers.size(); }

private:
    struct Device;

    /// An OpenAL source, for as long as it plays one voice.
    struct Channel {
        Voice voice;
        unsigned source = 0;
        float gainScale = 1;
        float pitchScale = 1;
        bool started = false;
    };

    /// A source that was turned down, to be deleted once that has been heard. Stopping dead would click.
    struct FadingSource {
        unsigned source;
        Sound sound;
        int framesLeft;
    };

    explicit OpenAlOutput(std::unique_ptr<Device> device);
    static std::shared_ptr<OpenAlOutput> Adopt(std::unique_ptr<Device> device);

    void Admit(const Voice& voice);
    void Release(std::vector<Channel>::iterator channel);
    void Update(Channel& channel, const Voice& voice);
    void SweepFading();
    void ForgetUnheardTune(Sound sound);

    /// The sound's buffer, or 0 while a worker thread is still decoding it.
    unsigned BufferOf(Sound sound);

    std::unique_ptr<Device> device;
    std::map<Sound, std::shared_future<unsigned>> buffers;
    std::vector<Channel> channels;  ///< Oldest first.
    std::vector<FadingSource> fading;
    std::uint64_t newestVoice = 0;
    Random random;
};

}  // namespace tusk
