/*
 * Plays clips and music through the music manager and asks the mixer what was really heard.
 * Covered are the limit on copies of one clip, the delay before music starts, the click sound of
 * buttons and the fading of a sound with distance.
 */
#include "foundation/music_manager.h"

#include "support/game_test.h"
#include "support/pointer_input.h"

namespace tusk {
namespace {

using MusicManagerTest = GameTest;

TEST_F(MusicManagerTest, AtMostFiveCopiesOfAClipPlayUntilGameTimeHasPassed) {
    const Sound clip = MusicDB::Instance().upGold;
    // Returns the running total, so 10 at the end means five more copies and not ten in one go.
    const auto playSix = [&] {
        for (int i = 0; i < 6; ++i) MusicManager::Instance().PlayOneShot(clip);
        return Use<Mixer>().TimesPlayed(clip.Name());
    };
    EXPECT_EQ(playSix(), 5);
    Time().scale = 0;
    // Longer than the clip, but with game time at a standstill the five copies still count as
    // playing.
    RunSeconds(clip.Seconds() + 0.1f);
    EXPECT_EQ(playSix(), 5);
    Time().scale = 1;
    RunSeconds(clip.Seconds() + 0.1f);
    EXPECT_EQ(playSix(), 10);
}

TEST_F(MusicManagerTest, MusicStartsAfterItsDelayUnlessStoppedMeanwhile) {
    const Sound theme = MusicDB::Instance().Music_BG;
    MusicManager::Instance().PlayMusic(theme);
    RunSeconds(0.3f);
    MusicManager::Instance().StopMusic();
    RunSeconds(1);
    EXPECT_FALSE(Use<Mixer>().IsPlaying(theme.Name()));

    MusicManager::Instance().PlayMusic(theme);
    // Runs past the theme's full length, so it has to loop to be heard still.
    RunSeconds(theme.Seconds() + 2);
    EXPECT_TRUE(Use<Mixer>().IsPlaying(theme.Name()));
}

TEST_F(MusicManagerTest, OnlyATapThatLandsOnAButtonClicks) {
    // Makes the manager, which has to exist before the taps.
    MusicManager::Instance();
    const Object& screen = Build(R"(
use: ui/screen
children:
  - { name: open, use: ui/green-button, at: [-400, 0] }
  - { name: covered, use: ui/green-button, at: [400, 0] }
  - { name: panel, at: [400, 0], size: 500, Blocker: })");
    RunFrames(1);
    // The panel lies at the same place and comes later among the children, so it takes the tap.
    Tap(*screen.Find("covered"));
    EXPECT_EQ(Use<Mixer>().TimesPlayed("sfx/click"), 0);
    Tap(*screen.Find("open"));
    EXPECT_EQ(Use<Mixer>().TimesPlayed("sfx/click"), 1);
}

TEST_F(MusicManagerTest, ASoundFadesWithItsDistanceFromTheCamera) {
    Build("{ Camera: }");
    const Object& source = Build("{ at: [11, 0], AudioSource: , ControlDistanceSound: }");
    RunFrames(1);
    EXPECT_FLOAT_EQ(source.Get<AudioSource>()->volume, 0.5f);
}

}  // namespace
}  // namespace tusk
