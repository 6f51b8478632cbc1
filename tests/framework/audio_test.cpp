/*
 * Plays sounds and music through both audio managers and reads the result from the mixer: how
 * often a clip was played and whether it still sounds. The tests cover copy limits, reuse of
 * sources, pitch, fades that overlap with later calls, unknown names and a second manager. Several
 * of them depend on how long a clip or fade lasts, so the seconds that they run matter.
 */
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_sfx.h"
#include "framework/screen_test.h"

namespace tusk::framework {
namespace {

class AudioTest : public GameTest {
protected:
    template <class T>
    static T& Manager(const std::string& type) {
        // T and the type name must mean the same component, as the object is built by name and
        // then searched by type.
        return *Build("{ " + type + R"(: , children: [{ name: mMusicSource, AudioSource: },
                                                      { name: mSFXSourceUnlimited, AudioSource: }] })")
                    .Get<T>();
    }

    static int Played(std::string_view name) { return Use<Mixer>().TimesPlayed(name); }
    static bool Playing(std::string_view name) { return Use<Mixer>().IsPlaying(name); }

    AudioManager& audio = Manager<AudioManager>("AudioManager");
    int callbacks = 0;
    std::function<void()> count = [this] { ++callbacks; };
};

TEST_F(AudioTest, ALimitDropsCopiesUntilOneEndsAndThePoolGrows) {
    for (int i = 0; i < 3; ++i) audio.PlaySFX("sfx/sword", 2);
    EXPECT_EQ(Played("sfx/sword"), 2);
    // The second copy needed a source of its own. Once both have ended, the next sound reuses one,
    // so SFX_2 is never made.
    EXPECT_TRUE(audio.GetObject().Find("SFX_1"));
    RunSeconds(3);
    audio.PlaySFX("sfx/sword", 2);
    EXPECT_EQ(Played("sfx/sword"), 3);
    EXPECT_FALSE(audio.GetObject().Find("SFX_2"));

    audio.PlaySFX(99, 0);
    audio.EnableSFX(false);
    audio.PlaySFX(0, 0);
    EXPECT_EQ(Played("sfx/click"), 0);
}

TEST_F(AudioTest, ALoopKeepsToOneSourceAndItsPitchToItsRange) {
    audio.CreateAudioSources();
    ASSERT_TRUE(audio.GetObject().Find("SFX_15"));
    const AudioSource& last = *audio.GetObject().Find("SFX_15")->Get<AudioSource>();
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        // The pitch is read from SFX_15 after each call, so the loop has to stay on that source
        // for the set to show a range.
        audio.PlaySFX(0, 0, true, 2);
        pitches.insert(last.pitch);
    }
    EXPECT_NEAR(*pitches.begin(), 0.6f, 0.1f);
    EXPECT_NEAR(*pitches.rbegin(), 1.8f, 0.2f);
    RunSeconds(2);
    EXPECT_TRUE(Playing("sfx/click"));
    audio.StopSFX(0);
    EXPECT_FALSE(Playing("sfx/click"));
}

TEST_F(AudioTest, FadesHaveFixedLengthsAndEndWhereAsked) {
    audio.PlayMusicById(0, true, 0.2f, 0.8f);
    RunSeconds(1.5f);
    // The 0.2 does not set the length of the fade: after 1.5 seconds the volume is only half of
    // 0.8.
    EXPECT_NEAR(audio.MusicVolume(), 0.4f, 0.02f);
    for (const float seconds : {0.f, 0.5f}) {
        audio.SetMusicVolume(0.1f + seconds, seconds, count);
        RunSeconds(2);
        EXPECT_EQ(audio.MusicVolume(), 0.1f + seconds);
    }
    audio.StopMusic(5, count);
    // Does not rescue the fading music. It ends within 1.1 seconds, although 5 were asked for, and
    // the volume is back at 1.
    audio.SetMusicVolume(0.3f, 0, count);
    RunSeconds(1.1f);
    EXPECT_FALSE(Playing("music/menu"));
    EXPECT_EQ(audio.MusicVolume(), 1);

    audio.PlayMusic();
    audio.StopMusic(0, count);
    // Five calls in this test were handed the callback, and three of them have reported back.
    EXPECT_EQ(callbacks, 3);
}

TEST_F(AudioTest, LaterMusicSurvivesAFadingStopAndMuting) {
    audio.PlayMusic("music/menu", true);
    audio.StopMusic(1);
    RunSeconds(0.5f);
    // Starts halfway through the stop above, whose end must not silence the new music.
    audio.PlayMusicById(1, true, 0, 0.7f);
    RunSeconds(1);
    EXPECT_TRUE(Playing("music/battle"));
    EXPECT_EQ(audio.MusicVolume(), 0.7f);

    audio.StopMusic(1);
    audio.EnableMusic(false);
    // Asked for while music is off, and still heard once it is on again.
    audio.PlayMusic("music/menu", true);
    audio.EnableMusic(true);
    RunSeconds(1.5f);
    EXPECT_TRUE(Playing("music/menu"));
    EXPECT_EQ(audio.MusicVolume(), 1);
}

TEST_F(AudioTest, NamesThatMatchNothingPlayNothing) {
    AudioSFX& effect = *Build("AudioSFX: [nothing, sfx/sword]").Get<AudioSFX>();
    // The unknown name is left out of the choice, so all ten calls play the sword.
    for (int i = 0; i < 10; ++i) effect.PlaySFX();
    EXPECT_EQ(Played("sfx/sword"), 10);

    Manager<HybirdAudioManager>("HybirdAudioManager");
    const LogCapture log;
    HybirdAudioSFX& limited = *Build("HybirdAudioSFX: [nothing, Reward]").Get<HybirdAudioSFX>();
    for (int i = 0; i < 20; ++i) limited.PlaySFX();
    // Twenty calls in a row still give two copies, so the limit holds here without being passed
    // in.
    EXPECT_EQ(Played("sfx/reward"), 2);
    EXPECT_EQ(Played("sfx/click"), 0);
    // Logged once and not once for each call.
    EXPECT_THAT(log.errors, testing::ElementsAre("Not found SFX id nothing"));
    HybirdAudioManager::Instance()->StopSFXById(3);
    EXPECT_FALSE(Playing("sfx/reward"));
}

TEST_F(AudioTest, ASecondManagerGivesWay) {
    const Ref<AudioManager> second = Manager<AudioManager>("AudioManager");
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::Instance(), &audio);
}

}  // namespace
}  // namespace tusk::framework
