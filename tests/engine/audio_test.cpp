/*
 * Checks sound at three levels: the sources and mixer that decide what plays, the decoder that
 * reads the files, and the samples the real output mixes. The first group steps a test world and
 * asks what is playing. For the last, a derived fixture gives the world a loopback output and
 * renders one frame of sound after each step, so that silence, loudness and loops can be measured
 * without a sound device. Frame counts in the tests follow from clip lengths at 60 frames a
 * second.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/openal_output.h"
#include "engine/audio/vorbis.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "support/world_test.h"

namespace tusk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Audio : public WorldTest {
protected:
    // The fields are set inside braces on one line, so they must be written in YAML's flow style.
    static AudioSource& Source(const std::string& fields) {
        return *Build("{AudioSource: {" + fields + "}}").Get<AudioSource>();
    }

    Mixer& mixer = Use<Mixer>();
    const Sound sword = Sound::Find("sfx/sword");
};

TEST_F(Audio, AnUnknownSoundIsNoneInCodeAndAMistakeInContent) {
    EXPECT_FALSE(Sound::Find("sfx/kazoo"));
    // An empty sound may be played, and the frame that follows must pass without trouble.
    mixer.PlayOneShot({});
    RunFrames(1);
    EXPECT_THAT([] { Read<Sound>(Data::Parse("sfx/kazoo", "band.yaml")); },
                ThrowsMessage<ContentError>(HasSubstr("band.yaml:1: no sound named \"sfx/kazoo\"")));
}

TEST_F(Audio, AClipLastsItsDelayAndItsLengthOverItsPitchInRealTime) {
    AudioSource& source = Source("clip: sfx/boss-march, pitch: 2");
    ASSERT_NEAR(source.clip.Seconds(), 2.4, 1e-3);
    world.time.scale = 0;
    // The 2.4 seconds at pitch 2 last 1.2, and with the delay 1.7, which is 102 frames. After 28
    // the delay of 30 frames still runs, after 100 the clip plays, and after 104 it is over.
    source.Play(0.5f);
    RunFrames(28);
    EXPECT_TRUE(source.IsPlaying());
    // During the delay the source already counts as playing, but the mixer does not yet play the
    // clip.
    EXPECT_FALSE(mixer.IsPlaying("sfx/boss-march"));
    RunFrames(72);
    EXPECT_TRUE(mixer.IsPlaying("sfx/boss-march"));
    RunFrames(4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, OneShotsOutliveTheClipButNotTheirSource) {
    AudioSource& source = Source("clip: sfx/click, loop: true, playOnEnable: true");
    source.PlayOneShot(sword);
    RunSeconds(2);
    EXPECT_TRUE(mixer.IsPlaying("sfx/click"));
    EXPECT_FALSE(mixer.IsPlaying("sfx/sword"));

    source.PlayOneShot(sword);
    source.Pause();
    EXPECT_FALSE(mixer.IsPlaying("sfx/click"));
    // Stopping the clip while paused means that Resume brings back only the sword, which is why
    // the source still counts as playing.
    source.StopClip();
    source.Resume();
    EXPECT_FALSE(mixer.IsPlaying("sfx/click"));
    EXPECT_TRUE(source.IsPlaying());

    source.SetActive(false);
    // A source that is switched off plays nothing, so the count of two below comes from the calls
    // made before.
    source.PlayOneShot(sword);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mixer.TimesPlayed("sfx/sword"), 2);
}

TEST_F(Audio, TheOutputRestsWhileTheAppIsInTheBackground) {
    // Records only whether it was suspended, so the test needs no sound device.
    struct Output : AudioOutput {
        void Play(std::span<const Voice>) override {}
        void SetSuspended(bool on) override { suspended = on; }
        bool suspended = false;
    };
    const auto output = std::make_shared<Output>();
    world.Provide<AudioOutput>(output);
    world.NotifyPause(true);
    EXPECT_TRUE(output->suspended);
    world.NotifyPause(false);
    EXPECT_FALSE(output->suspended);
}

TEST_F(Audio, EverySoundDecodesWithRoomToSpareAndLoopsJoinUpAndItsLengthIsRead) {
    for (const std::string& path : world.content.List("audio", ".ogg")) {
        SCOPED_TRACE(path);
        const std::string file = world.content.folder + "/" + path + ".ogg";
        const Samples samples = DecodeVorbis(file);
        const auto& data = samples.interleaved;
        ASSERT_FALSE(data.empty());
        // The samples of all channels lie in one row. In a file of 2 channels at a rate of 44100,
        // 88200 values make one second.
        EXPECT_NEAR(VorbisSeconds(file), static_cast<double>(data.size()) / samples.channels / samples.rate,
                    1e-4);
        // The lower bound catches a file that is all but silent, the upper one a file that leaves
        // no headroom.
        EXPECT_THAT(std::ranges::max(data), testing::AllOf(testing::Gt(3000), testing::Lt(29000)));
        if (path.starts_with("audio/music/") || path.ends_with("march")) {
            // Compares the first channel at both ends, since the last value of that channel lies
            // one whole group of channels before the end. A large jump there would be heard as a
            // click on each round.
            EXPECT_NEAR(data.front(), data[data.size() - samples.channels], 500);
        }
    }
}

TEST_F(Audio, ADamagedFileHasTheLengthThatCanBeReadOfIt) {
    const std::string tune = world.content.folder + "/audio/music/menu.ogg";
    std::ifstream in(tune, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    const TempFolder folder;
    const auto lengthOf = [&](std::string_view bytes) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read. Each call overwrites the last.
        std::ofstream(folder.path + "/sound.ogg", std::ios::binary) << bytes;
        return VorbisSeconds(folder.path + "/sound.ogg");
    };
    EXPECT_GT(lengthOf(whole), 30);
    // Half the bytes need not hold exactly half the time, hence the tolerance of 2 seconds.
    EXPECT_NEAR(lengthOf(whole.substr(0, whole.size() / 2)), lengthOf(whole) / 2, 2) << "cut short";
    EXPECT_EQ(lengthOf(whole.substr(0, 40)), 0) << "no more than the first header";
    EXPECT_EQ(lengthOf("OggS and then nothing that makes sense"), 0);
    EXPECT_EQ(lengthOf(""), 0);
    // A missing file has length 0 and throws nothing.
    EXPECT_EQ(VorbisSeconds(folder.path + "/missing.ogg"), 0);
}

/// Listens to what the real output mixes.
class Speakers : public Audio {
protected:
    // The number of floats for a sixtieth of a second, two for each tick of the rate. A rate of
    // 48000 would give 1600.
    static constexpr size_t kSamplesPerFrame = 2 * OpenAlOutput::kLoopbackRate / 60;

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test uses a missing output.
        ASSERT_TRUE(output);
        world.Provide<AudioOutput>(output);
    }

    // Steps the world and then renders the same span of sound, so the game and what is heard stay
    // together. Rendering without steps would run ahead of the mixer.
    std::vector<float> Listen(int frames) {
        std::vector<float> heard(frames * kSamplesPerFrame);
        for (size_t start = 0; start < heard.size(); start += kSamplesPerFrame) {
            world.Step();
            output->Render(std::span(heard).subspan(start, kSamplesPerFrame));
        }
        return heard;
    }

    float Peak(int frames) {
        float peak = 0;
        for (const float sample : Listen(frames)) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// Whether anything is heard once a change has had time to take effect.
    bool IsAudible() {
        // These two frames are thrown away because a change may still be fading in or out in them.
        Listen(2);
        return Peak(10) > 1e-3f;
    }

    const std::shared_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback();
};

TEST_F(Speakers, EachSwitchSilencesWhatPassesThroughItAndNothingElse) {
    AudioSource& music = Source("clip: sfx/win, bus: Music, loop: true, playOnEnable: true");
    for (const Bus bus : {Bus::Master, Bus::Music, Bus::Sound}) {
        SCOPED_TRACE(static_cast<int>(bus));
        mixer.SetVolume(bus, Mixer::kSilence);
        // The tune plays on the Music bus, so silencing Master or Music stops it and silencing
        // Sound must not.
        EXPECT_EQ(IsAudible(), bus == Bus::Sound);
        mixer.SetVolume(bus, 1);
        EXPECT_TRUE(IsAudible());
    }
    music.mute = true;
    EXPECT_FALSE(IsAudible());
    music.mute = false;
    music.Pause();
    EXPECT_FALSE(IsAudible());
    music.Resume();
    EXPECT_TRUE(IsAudible());
    music.Play(0.5f);
    // This check takes 12 frames, all within the delay of 30. With 20 more the next check spans
    // the start of the clip.
    EXPECT_FALSE(IsAudible());
    Listen(20);
    EXPECT_TRUE(IsAudible());
    music.Stop();

    mixer.SetVolume(Bus::Sound, Mixer::kSilence);
    mixer.PlayOneShot(sword);
    EXPECT_FALSE(IsAudible());
}

TEST_F(Speakers, ALoopComesRoundToTheSampleAndPitchShortensIt) {
    Source("clip: sfx/boss-march, loop: true, pitch: 2, playOnEnable: true");
    // One round in frames: 2.4 seconds at pitch 2, times 60.
    constexpr int kRound = 72;
    // Starting in the middle of a round puts the seam inside both recordings instead of at their
    // edges.
    Listen(kRound / 2);
    const std::vector<float> first = Listen(kRound), second = Listen(kRound);
    EXPECT_GT(std::ranges::max(first), 0.05f);
    EXPECT_TRUE(std::ranges::equal(first, second, [](float a, float b) { return std::abs(a - b) < 2e-3f; }));
}

TEST_F(Speakers, ATuneThatEndsIsLetGoAndDecodedAgainWhenItComesBack) {
    AudioSource& tune = Source("clip: music/menu, bus: Music, loop: true, playOnEnable: true");
    mixer.PlayOneShot(sword);
    EXPECT_TRUE(IsAudible());
    EXPECT_EQ(output->SoundsHeld(), 2);
    tune.Stop();
    // Two seconds are enough for the stopped tune to be dropped. The sword stays held though it is
    // no longer heard, so one sound remains.
    Listen(120);
    EXPECT_FALSE(IsAudible());
    EXPECT_EQ(output->SoundsHeld(), 1);
    tune.Play();
    EXPECT_TRUE(IsAudible());
    EXPECT_EQ(output->SoundsHeld(), 2);
}

TEST_F(Speakers, FiftyBlowsAtOnceAreNoLouderThanOne) {
    mixer.PlayOneShot(sword);
    const float one = Peak(60);
    for (int i = 0; i < 50; ++i) mixer.PlayOneShot(sword);
    // Fifty copies started together must not add up. The peak has to match that of a single blow.
    EXPECT_NEAR(Peak(60), one, 0.01f);
}

TEST_F(Speakers, FiftyUnitsFightingNeitherClipNorPushOutTheMusic) {
    std::vector<Sound> blows;
    for (const std::string name : {"sword", "knight-hit", "giant-hit", "bow", "thunder", "mage-cast", "die",
                                   "die-giant", "boss-smash", "tower-hit", "dig", "deposit"}) {
        blows.push_back(Sound::Find("sfx/" + name));
    }
    mixer.SetVolume(Bus::Master, 1);
    mixer.SetVolume(Bus::Sound, 1);
    Source("clip: music/battle, bus: Music, loop: true, playOnEnable: true");

    Random random;
    float peak = 0;
    for (int frame = 0; frame < 600; ++frame) {
        for (int unit = 0; unit < 50; ++unit) {
            if (random.Int(0, 60) == 0) mixer.PlayOneShot(random.Pick(blows));
        }
        // Listening to one frame also steps the world once, so the outer loop covers ten seconds
        // of fighting.
        peak = std::max(peak, Peak(1));
    }
    // At 1 a float sample reaches full scale and would clip.
    EXPECT_LT(peak, 1);
    Listen(180);
    // Three seconds after the last blow only the music can be heard, which shows that the crowd
    // did not cost it its place.
    EXPECT_TRUE(IsAudible());
}

}  // namespace
}  // namespace tusk
