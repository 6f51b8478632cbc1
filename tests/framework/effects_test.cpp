/*
 * Plays particle and animation effects, fades and camera culling in a simulated world and checks
 * their timing and final state. Most tests build a small scene from text, start an effect and run
 * a set number of frames, sixty to the second, before looking at the result. A shared counter
 * connected to an effect's signals shows how often it reported. Frames have to run between a call
 * and its check wherever the work is done by a routine.
 */
#include "engine/draw/image.h"
#include "framework/effects/cfx_component.h"
#include "framework/effects/custom_fx.h"
#include "framework/effects/occlusion_culler.h"
#include "framework/effects/simple_lean_fx.h"
#include "framework/screen_test.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;

class EffectsTest : public GameTest {
protected:
    // The times are chosen to tell lengths apart: the burst lives at most 0.5 seconds, longer than
    // the system's duration of 0.2.
    static Object& Sparks(const std::string& fields = "") {
        return Build(R"({ at: [5, 0], CFX_ParticleComponent: { mControllableParticle: . },
            ParticleSystem: { burst: 4, speed: 3, duration: 0.2, startLifetime: [0.3, 0.5], )" +
                     fields + "} }");
    }

    // Built inactive, so that Play has to switch it on. The second clip needs a trigger of 2; the
    // first has no condition.
    static Object& Swordsman() {
        return Build(R"({ active: false, SkeletonAnimation: warrior, CFX_AnimationComponent: ,
            Animator: [{ clip: attack-1 }, { clip: sword-blow, parameter: trigger, equals: 2 }] })");
    }

    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(EffectsTest, AComponentEndsAfterItsOwnTimeAGivenOneOrNever) {
    auto& effect = *Sparks().Get<CFX_ParticleComponent>();
    effect.onHidden.Connect(&effect, count);
    // A custom time of 0 means the effect's own, 0.5 seconds or 30 frames, and 1 second is 60.
    // Stopping one frame short pins the exact frame on which it hides.
    for (const auto& [custom, frames] : {std::pair(0.f, 30), {1.f, 60}}) {
        effect.Play(true, custom);
        RunFrames(frames - 1);
        EXPECT_TRUE(effect.GetObject().IsActive());
        RunFrames(1);
        EXPECT_FALSE(effect.GetObject().IsActive());
    }
    // With false the effect does not hide itself, so ten frames, past the given 0.1 seconds, leave
    // the four particles and the count of 2.
    effect.Play(false, 0.1f);
    RunFrames(10);
    EXPECT_EQ(effect.GetEmits().size(), 4U);
    EXPECT_EQ(calls, 2);
}

TEST_F(EffectsTest, APlainEffectCountsSilentSystemsRestartsItsWaitAndMayBeDestroyed) {
    Object& object = Sparks("emissionEnabled: false");
    // The component leaves out a system that does not emit and gets 0, while the plain effect
    // below counts it and stays up for its 0.5 seconds.
    EXPECT_EQ(object.Get<CFX_Component>()->GetLifeTime(), 0);
    auto effect = std::make_unique<CFX_Particle>(object);
    effect->onHidden.Connect(&object, count);
    // If the second Play did not restart the wait, the object would hide 0.5 seconds after the
    // first one, before this round's check at 0.8.
    for (int round = 0; round < 2; ++round) {
        effect->Play(true);
        RunSeconds(0.4f);
        EXPECT_TRUE(object.IsActive());
    }
    RunSeconds(0.2f);
    EXPECT_FALSE(object.IsActive() || effect->enabled());

    effect->mControllableParticle = object.Get<ParticleSystem>();
    effect->Play(true);
    RunFrames(2);
    effect->StopMovement();
    effect->MoveEmit(object, 1, 0);
    // The effect goes while its particle is still on the way. Running on shows that the routine
    // does not come back to it, and the count stays at 1.
    effect.reset();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, ATriggerPicksTheClipAndTheLifetimeEveryTime) {
    Object& first = Swordsman();
    Object& second = Swordsman();
    auto& component = *first.Get<CFX_AnimationComponent>();
    // Leaves the plain effect in sole charge of the second swordsman.
    second.Get<CFX_Component>()->SetEnabled(false);
    CFX_UAnimation plain(second);
    // The second round starts from a hidden object, where the trigger must select the clip anew.
    for (int round = 0; round < 2; ++round) {
        component.Play(2, true);
        plain.Play(2, true);
        EXPECT_EQ(std::pair(component.triggerValue(), plain.triggerValue()), std::pair(2, 2));
        RunSeconds(plain.GetLifeTime() - 0.1f);
        for (Object* object : {&first, &second})
            EXPECT_TRUE(object->Get<SkeletonAnimation>()->IsPlaying("sword-blow"));
        RunSeconds(0.2f);
        EXPECT_FALSE(first.IsActive() || second.IsActive());
    }
    component.Play(2, false);
    component.SetTriggerValue(0);
    EXPECT_TRUE(first.Get<SkeletonAnimation>()->IsPlaying("attack-1"));
}

TEST_F(EffectsTest, ColoursKeepOrTakeTheirAlphas) {
    auto& effect = *Sparks().Get<CFX_ParticleComponent>();
    // A reference, so it shows the system's colours after each call below.
    const std::vector<Color>& colors = effect.Get<ParticleSystem>()->startColor;
    effect.SetGradient({kRed, kGreen, kBlack}, std::array{0.25f, 0.5f});
    // There are two alphas for three colours, so the last colour keeps its own.
    EXPECT_THAT(colors, ElementsAre(kRed.WithAlpha(0.25f), kGreen.WithAlpha(0.5f), kBlack));
    effect.SetColors(kGreen, kRed.WithAlpha(0), false);
    // Green takes the 0.25 that the first entry already had, and red loses the 0 it came with.
    EXPECT_THAT(colors, ElementsAre(kGreen.WithAlpha(0.25f), kRed));
    effect.SetColor(kBlack, true);
    EXPECT_THAT(colors, ElementsAre(kBlack.WithAlpha(0.25f)));

    for (const std::vector<Color>& gradient : {std::vector{kRed}, std::vector<Color>{}}) {
        // An empty gradient is allowed and makes the particles white.
        effect.SetGradient(gradient, {});
        effect.Play(false, 0);
        RunFrames(1);
        for (const Particle& particle : effect.Get<ParticleSystem>()->Particles())
            EXPECT_EQ(particle.startColor, gradient.empty() ? kWhite : kRed);
    }
}

TEST_F(EffectsTest, ParticlesFlyToTheirDestinationInAnyTimeOrNone) {
    using Flight = Routine (ParticleControls::*)(Ref<Object>, float, float);
    Object& purse = Build("at: [20, 10]");
    for (const Flight flight : {&ParticleControls::IE_MoveEmits, &ParticleControls::IE_MoveEmitsEase,
                                &ParticleControls::IE_MoveEmitsSeparately}) {
        for (const float seconds : {0.f, 1.f}) {
            auto& effect = *Sparks().Get<CFX_ParticleComponent>();
            effect.onFinishedMovement.Connect(&effect, [&] {
                // Counted before the assertion, which on failure leaves just this handler and not
                // the test.
                ++calls;
                const std::span<Particle> particles = effect.mControllableParticle->Particles();
                ASSERT_EQ(particles.size(), 4U);
                // Positions are relative to the effect at (5, 0), so the purse at (20, 10) lies at
                // (15, 10).
                for (const Particle& particle : particles) EXPECT_THAT(particle.position, IsAbout(15, 10));
            });
            // Lets the burst come out, so that there are particles to send.
            RunFrames(2);
            effect.StopMovement();
            effect.StartRoutine((effect.*flight)(purse, seconds, 0.1f));
            // A flight of one second outlasts the longest particle life, 0.5, yet the four
            // particles must still be there on arrival.
            RunSeconds(2 * seconds + 0.3f);
            // Checks for one report and sets the counter back for the next case.
            EXPECT_EQ(std::exchange(calls, 0), 1);
        }
    }
}

TEST_F(EffectsTest, AParticleWhoseDestinationHasGoneStillVanishesAndIsCounted) {
    auto& effect = *Sparks().Get<CFX_ParticleComponent>();
    effect.onFinishedMovementSeparately.Connect(&effect, count);
    Object& purse = Build("at: [20, 10]");
    RunFrames(2);
    effect.StopMovement();
    effect.MoveEmit(purse, 1, 0);
    // The destination goes after the flight has started, so the routine has to notice that by
    // itself.
    purse.Destroy();

    const LogCapture log;
    RunFrames(4);
    // One error for the flight, not one for every frame.
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effect.mControllableParticle->Particles()[0].startColor.a, 0);
}

TEST_F(EffectsTest, ABubbleNeedsTheScreensCurvesAndOnlyShrinksItsTarget) {
    Object& target = Build("name: target");
    // No SimpleLeanFX exists in the scene yet, and Bubble needs one.
    EXPECT_ANY_THROW(SimpleLeanFX::Bubble(target, 1));

    Build("SimpleLeanFX:");
    const Ref<Object> second = Build("SimpleLeanFX:");
    RunFrames(1);
    // A second instance removes itself, and the reference turns false once its object is gone.
    EXPECT_FALSE(second);
    SimpleLeanFX::Bubble(target, 0.1f, count);
    RunSeconds(1);
    EXPECT_EQ(target.scale, Vec2{});
    EXPECT_EQ(calls, 0);
}

TEST_F(EffectsTest, TheCullerLooksOnlyWhenTheCameraMoves) {
    auto& culler = *Build("OcclusionCuller:").Get<OcclusionCuller>();
    Object& camera = Build("Camera:");
    const auto thing = [](const std::string& at, const std::string& fields = "") {
        return Build("{ at: " + at + ", Image: icons/ui/coin, OcclusionCulledRenderer: {" + fields + "} }")
            .Get<Image>();
    };
    const Image* atEdge = thing("[37, 0]");
    Image* far = thing("[100, 0]");
    // The culler takes its first look here, with the camera at 0: 37 counts as in view and 100
    // does not.
    RunFrames(1);
    const Image* fixed = thing("[100, 0]", "isStatic: true");
    const auto shown = [&] { return std::tuple(atEdge->IsEnabled(), far->IsEnabled(), fixed->IsEnabled()); };
    // The image is now in plain view but stays hidden, because the camera has not moved.
    far->GetObject().position.x = 0;
    RunFrames(1);
    EXPECT_EQ(shown(), std::tuple(true, false, false));

    far->GetObject().position.x = camera.position.x = 100;
    RunFrames(1);
    // The static image stays hidden even with the camera right on it, so the visible count is 1.
    EXPECT_EQ(shown(), std::tuple(false, true, false));
    EXPECT_EQ(culler.visibleCount, 1);
    culler.SetEnabled(false);
    // Switching the culler off shows again what it had hidden, except the static image.
    EXPECT_EQ(shown(), std::tuple(true, true, false));
}

}  // namespace
}  // namespace tusk::framework
