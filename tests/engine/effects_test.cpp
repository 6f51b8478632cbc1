/*
 * Builds emitters and a parallax layer from short YAML, runs the world for a set time and compares
 * what is alive, and where, with sums done by hand. Sixty frames make a second at normal speed, so
 * a count or a distance follows from the authored fields. The parallax test runs no frames: it
 * calls TilesIn directly over a sweep of cameras.
 */
#include "engine/effects/parallax_layer.h"
#include "engine/effects/particle_system.h"
#include "support/world_test.h"

namespace tusk {
namespace {

class Particles : public WorldTest {
protected:
    static ParticleSystem& Emitter(const std::string& fields) {
        return *Build("{ParticleSystem: {" + fields + "}}").Get<ParticleSystem>();
    }
};

TEST_F(Particles, AreBornAsAuthoredAtAnyGameSpeed) {
    // A burst repeats at the start of each loop: with duration 0.7 that is at 0, 0.7 and 1.4, so
    // 15 particles. Bursts and rate add up, as in 2 + 100 * 0.5 = 52, and a part of a particle is
    // not born: 3.3 * 2 = 6.6 gives 6.
    const struct {
        std::string fields;
        size_t afterTwoSeconds;
    } cases[] = {
        {"burst: 5", 5},
        {"burst: 5, duration: 0", 5},
        {"burst: 5, delay: 2.5", 0},
        {"burst: 5, duration: 0.7, loop: true", 15},
        {"burst: 2, rate: 100, duration: 0.5, delay: 1", 52},
        {"rate: 3.3, loop: true", 6},
        {"burst: 50, maxParticles: 10", 10},
        {"burst: 5, emissionEnabled: false", 0},
        {"burst: 5, playOnEnable: false", 0},
    };
    for (const float speed : {1.f, 2.f, 12.f}) {
        Time().scale = speed;
        for (const auto& [fields, expected] : cases) {
            // A lifetime of 9 outlasts the two seconds, so the count is of births. At speed 12
            // those seconds take 10 frames of 0.2 each, and the loop that starts at 0.7 falls
            // inside a frame.
            ParticleSystem& system = Emitter("startLifetime: 9, " + fields);
            RunFrames(RoundToInt(120 / speed));
            EXPECT_EQ(system.Particles().size(), expected) << fields << " at speed " << speed;
        }
    }
}

TEST_F(Particles, OutliveAStopButNotBeingSwitchedOffAndStartAfreshFromAPool) {
    ParticleSystem& system = Emitter("burst: 3, duration: 0.4, loop: true, startLifetime: 1");
    RunFrames(1);
    system.Stop();
    // Without the stop, loops at 0.4 and 0.8 would have added six more.
    RunSeconds(0.9f);
    EXPECT_EQ(system.Particles().size(), 3u);
    RunSeconds(0.2f);
    EXPECT_TRUE(system.Particles().empty());

    system.Play();
    // The loop at 0.4 has burst a second time by now, so finding 3 after the recycle means that
    // the old particles went and the emitter began again.
    RunSeconds(0.5f);
    system.GetObject().Recycle();
    system.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(system.Particles().size(), 3u);
}

TEST_F(Particles, OnlyRealTimeOnesMoveDuringAPause) {
    const std::string fields = "burst: 1, direction: 0, speed: 6, startLifetime: 9";
    ParticleSystem& game = Emitter(fields);
    ParticleSystem& real = Emitter(fields + ", realTime: true");
    RunFrames(1);
    Time().scale = 0;
    real.Particles()[0].position = {10, 0};
    // Half a second at speed 6 is 3 units, from 10 to 13.
    RunFrames(30);
    EXPECT_EQ(game.Particles()[0].position.x, 0);
    EXPECT_NEAR(real.Particles()[0].position.x, 13, 1e-3);
}

TEST_F(Particles, InWorldSpaceLeaveFromTheEmitterAndStayBehind) {
    ParticleSystem& system = Emitter("burst: 1, direction: 0, speed: 6, worldSpace: true");
    system.GetObject().position = {20, 5};
    // Set before the first frame, in which the particle is born. Mirroring turns direction 0 to
    // the left: 20 - 6 * 0.5 = 17.
    system.GetObject().mirrored = true;
    RunFrames(1);
    system.GetObject().position = {-50, 0};
    RunFrames(30);
    EXPECT_NEAR(Distance(system.Particles()[0].position, {17, 5}), 0, 1e-3);
}

TEST_F(Particles, ShareASeedWithEachOtherButNeverWithTheGame) {
    // A copy taken before the emitters exist. It matches the game's generator at the end only if
    // nothing drew from that one.
    Random untouched = Use<Random>();
    ParticleSystem& a = Emitter("seed: 7, burst: 20, area: [70, 10], size: [1, 2]");
    // The delay and the different random fields must not shift the positions that the seed gives.
    ParticleSystem& b = Emitter("seed: 7, burst: 20, area: [70, 10], delay: 0.2, spin: [0, 90]");
    RunSeconds(0.5f);
    ASSERT_EQ(b.Particles().size(), 20u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    EXPECT_NE(a.Particles()[0].position, a.Particles()[1].position);
    EXPECT_EQ(Use<Random>().Next(), untouched.Next());
}

using Parallax = WorldTest;

TEST_F(Parallax, TilesCoverAnyViewWithNoneToSpareAndFollowTheCamera) {
    ParallaxLayer& layer = *Build("{ParallaxLayer: {}}").Get<ParallaxLayer>();
    const Rect frame{{-30, 0}, {44, 10}};
    const float width = frame.Size().x;
    for (const float follow : {-0.25f, 0.f, 0.6f, 1.f}) {
        layer.follow = follow;
        for (float camera = -200.5f; camera < 200; camera += 13) {
            const Rect view = Rect::Around({camera, 3}, {94, 40});
            const auto [firstX, count] = layer.TilesIn(view, frame);
            const float left = firstX + frame.min.x;
            // The two checks below make the first tile hold the view's left edge and the last its
            // right edge. At follow 0, a view from -247.5 to -153.5 takes firstX -222 and two
            // tiles, which cover -252 to -104.
            const float right = left + static_cast<float>(count) * width;
            EXPECT_TRUE(left <= view.min.x && view.min.x < left + width) << follow << " at " << camera;
            EXPECT_TRUE(right - width < view.max.x && view.max.x <= right) << follow << " at " << camera;
            // Tiles may shift by whole widths against the layer's own place. std::remainder is
            // signed, so a hair under a full width also comes out near 0.
            EXPECT_NEAR(std::remainder(firstX - camera * follow, width), 0, 1e-3);
        }
    }
}

}  // namespace
}  // namespace tusk
