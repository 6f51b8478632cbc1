/*
 * Plays the guided first levels as an obedient, a careless or a contrary player would, and checks
 * that the lesson can still be won. Much rests on finding what the guide asks for at the moment,
 * either the close button of the overview or the target of the pointing hand: one helper follows
 * it to a given step, another follows it to victory. The time scale is the other shared thread,
 * since the guide stops time while it waits for a tap, and stopped time with nothing to tap would
 * leave the player stuck.
 */
#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/draw/view.h"
#include "hud/hud_test.h"
#include "hud/spells/ui_spell_manager.h"
#include "hud/tutorial/guide_hand.h"

namespace tusk {
namespace {

class GuideTest : public HudTest {
protected:
    void Begin(int level) {
        // Level 0 begins without a start button, so only the later ones need the tap.
        Open(level, "Tutorial");
        if (level > 0) Tap("UITutorial.startGameBtn");
    }

    /// What the guide asks to be tapped, or none.
    Object* Asked() {
        // The overview's close button is looked for first and goes before any hand.
        if (Shows("UITutorial.Couter") && CanTap("CloseCoutter.close"))
            return &driver.Find("CloseCoutter.close");
        const GuideHand* hand = driver.Game().Find<GuideHand>();
        return hand ? hand->Target() : nullptr;
    }

    /// Follows the hand until it points at that target.
    void FollowTo(const std::string& target) {
        while (true) {
            // The guide may show no hand for a while between two steps, so its absence is waited
            // out and not taken for the end.
            driver.Until("the hand", [this] { return Asked() != nullptr; });
            // Objects are compared by address, not by path. The target itself is left untapped, so
            // that the caller decides what happens at that step.
            if (Asked() == &driver.Find(target)) return;
            driver.Tap(*Asked());
        }
    }

    /// Time stands still only for something that can be tapped.
    void ExpectNoDeadEnd() {
        if (Time().scale > 0) return;
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_NE(Asked(), nullptr);
        ASSERT_TRUE(Asked()->IsActive() && IsInteractable(*Asked())) << Asked()->Path();
    }

    /// Follows the hand, and where there is none keeps a few Miners and attacks with whatever the gold buys.
    void PlayToVictory() {
        for (int second = 0; !Shows("UITutorial.winPopup"); ++second) {
            // Each pass waits at least a second, so a guide that leads nowhere fails after 900
            // passes, with its last words in the message, and does not loop for ever.
            ASSERT_LT(second, 900) << "the guide says: " << Says("UITutorial.textTutorial");
            ASSERT_NO_FATAL_FAILURE(ExpectNoDeadEnd());
            if (Object* asked = Asked()) {
                driver.Tap(*asked);
            } else {
                if (Fielded(Miner) < 3 && CanTap("UITutorial.spawnMinerBtn")) Tap("UITutorial.spawnMinerBtn");
                for (const char* target :
                     {"UITutorial.AgentBtn", "UITutorial.attackBtn", "UITutorial.spawnWarriorBtn"}) {
                    // Looked up afresh before each tap, as the one before may have changed what
                    // can be tapped or used up the gold.
                    if (CanTap(target)) Tap(target);
                }
            }
            driver.Wait(1);
        }
    }

    void TapAtRandom(Random& random, int taps) {
        for (int i = 0; i < taps && !Shows("UITutorial.winPopup"); ++i) {
            const std::vector<Object*> ready = ReadyButtons();
            // The test for an empty list comes first, so a button is never picked from nothing.
            // Now and then a tap goes to the top of the screen even when buttons are ready.
            if (ready.empty() || random.Int(0, 5) == 0) {
                driver.Tap(Vec2{random.Float(0, 1920), random.Float(0, 200)});
            } else {
                driver.Tap(VisibleRect(*random.Pick(ready)).Centre());
            }
            // Uneven pauses make the taps land at different moments of the lesson, including in
            // the middle of its steps.
            if (random.Int(0, 3) == 0) driver.Wait(random.Float(0, 3));
            ASSERT_NO_FATAL_FAILURE(ExpectNoDeadEnd());
        }
    }

    // Taken by value, so the loop walks a copy while vanishing units may leave the list in the
    // books.
    static void KillAll(DataInGame::Units units) {
        for (const Ref<Unit>& unit : units) unit->Vanish();
    }
};

TEST_F(GuideTest, AfterAnyTapsTheHandStillLeadsToVictory) {
    // The seed fixes the whole run, so a failing one can be repeated. The remainder by 3 gives
    // each of the levels 0, 1 and 2 eight of the 24 seeds.
    for (int seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        // Opened without Begin, so that the random taps can also fall before the start button is
        // pressed.
        Open(seed % 3, "Tutorial");
        ASSERT_NO_FATAL_FAILURE(TapAtRandom(random, random.Int(5, 200)));
        // The random taps may have started the level already, so the button is tapped only if it
        // is still there.
        if (Shows("UITutorial.startGameBtn")) Tap("UITutorial.startGameBtn");
        ASSERT_NO_FATAL_FAILURE(PlayToVictory());
    }
}

TEST_F(GuideTest, NeitherHandNorTextCoversTheTarget) {
    // Each level with the last target its lesson is followed to, which ends the inner loop.
    for (const auto& [level, last] :
         {std::pair{0, "UITutorial.attackBtn"}, {1, "SpellButton[0]"}, {2, "ClassBuffButton[0]"}}) {
        Begin(level);
        for (bool done = false; !done;) {
            driver.Until("the hand", [this] { return Asked() != nullptr; });
            // Brings the target within reach first, as the hand and the text are then placed
            // around where it ends up.
            driver.Reach(*Asked());
            driver.Wait(0.1f);
            const Rect target = ScreenRect(*Asked());
            EXPECT_FALSE(Shows("UITutorial.tutPopup") &&
                         ScreenRect(driver.Find("UITutorial.tutPopup")).Overlaps(target));
            for (const GuideHand* hand : driver.Game().FindAll<GuideHand>()) {
                const Object& drawing = *hand->GetObject().Find("drawing");
                // The origin of the drawing must lie outside the target, so that the hand points
                // at it without covering it.
                EXPECT_FALSE(target.Contains(ToScreen(drawing) * Vec2{})) << Asked()->Path();
                // A point up in the body of the hand has to be on the screen as well. The extra
                // parentheses keep the comma between the braces from splitting the macro's
                // arguments.
                EXPECT_TRUE((Rect{{}, Use<Display>().size}.Contains(ToScreen(drawing) * Vec2{50, -100})));
            }
            // Decided before the tap, because the tap moves the guide on to its next target.
            done = Asked() == &driver.Find(last);
            driver.Tap(*Asked());
        }
    }
}

// A player slides where the hand slides; above the strip, that would drag the field instead.
TEST_F(GuideTest, EachSpellLessonSlidesItsHandAlongTheStrip) {
    Begin(1);
    for (const auto& [spell, hint] : {std::pair{"SpellButton[10]", "UITutorial.sliderPointer"},
                                      {"SpellButton[0]", "UITutorial.sliderPointerLeft"}}) {
        FollowTo(spell);
        // Lets the hand get under way, so that its place is read during the slide.
        driver.Wait(0.5f);
        ASSERT_TRUE(Shows(hint)) << hint;
        const Rect strip = ScreenRect(driver.Find("UITutorial.spell"));
        for (const char* part : {"gesture/hand", "gesture/left", "gesture/right"}) {
            const Rect drawn = ScreenRect(*driver.Find(hint).Find(part));
            // Two opposite corners are enough, since a rectangle with both inside lies inside as a
            // whole.
            EXPECT_TRUE(strip.Contains(drawn.min) && strip.Contains(drawn.max)) << hint << " " << part;
        }
        driver.Tap(*Asked());
    }
}

TEST_F(GuideTest, EveryPaidWarriorTapTrainsOneAndAThirdIsFree) {
    Begin(1);
    FollowTo("UITutorial.spawnWarriorBtn");
    Tap("UITutorial.spawnWarriorBtn", 3);
    // Three taps, but two payments: the third neither costs gold nor trains a Warrior, as the
    // count of 2 below confirms.
    EXPECT_NEAR(Gold(), 1200 - 2 * Row(Warrior).goldCost, 1);
    EXPECT_FALSE(CanTap("UITutorial.spawnWarriorBtn"));
    FollowTo("UITutorial.attackBtn");
    EXPECT_EQ(Fielded(Warrior), 2);

    Begin(2);
    FollowTo("ClassBuffButton[0]");
    Tap("ClassBuffButton[0]");
    for (const int taps : {1, 1, 3}) {
        // The card's count keeps growing, so each round is measured against what it was before.
        const int before = Hud().barracks->Card(Warrior).trained;
        Tap("UITutorial.spawnWarriorBtn", taps);
        // Warriors are trained one after another, so the wait grows with the taps: 3 taps get 9.6
        // seconds.
        driver.Wait(3.2f * static_cast<float>(taps));
        EXPECT_EQ(Hud().barracks->Card(Warrior).trained, before + taps);
    }
}

TEST_F(GuideTest, TimeRunsWhileWhatIsAskedForIsRefused) {
    Begin(1);
    FollowTo("UITutorial.spawnRangeBtn");
    EXPECT_EQ(Time().scale, 0);
    SetGold(0);
    Tap("UITutorial.spawnRangeBtn", 3);
    // With no gold the asked-for unit cannot be bought, so time has to run on and let the player
    // earn it.
    EXPECT_EQ(Time().scale, 1);
    SetGold(1000);

    FollowTo("SpellButton[10]");
    EXPECT_EQ(Time().scale, 0);
    // With no enemy left the spell has nothing to be cast on, so the tap is refused and time must
    // run until one arrives. Then it stops again for the same spell.
    KillAll(Books().listEnemyUnit);
    Tap("SpellButton[10]");
    EXPECT_EQ(Time().scale, 1);
    driver.Until("an enemy to cast it on", [] { return Time().scale == 0; });
    Tap("SpellButton[10]");

    Tap("UITutorial.deffenBtn");
    driver.Wait(4);
    EXPECT_EQ(Time().scale, 1) << "Defend was tapped before the guide asked for it";
    // The army is wiped out on purpose: the lesson must still reach its next spell.
    KillAll(Books().listPlayerUnit);
    FollowTo("SpellButton[0]");
    Tap("SpellButton[0]");
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(CanTap("UITutorial.SpellBtn"));
}

// Each way that once stopped time on a button that would not answer, played on to the end.
TEST_F(GuideTest, NoKnownDetourEndsTheLesson) {
    // A real tap where the button is, whether or not it would take one.
    const auto tapOn = [this](const std::string& target) {
        driver.Tap(VisibleRect(driver.Find(target)).Centre());
    };
    // Taps the Miner button on both sides of the start and presses Start itself, which is why its
    // two rows open the level without Begin.
    const auto minerBeforeAndAfterTheStart = [&] {
        tapOn("UITutorial.spawnMinerBtn");
        Tap("UITutorial.startGameBtn");
        tapOn("UITutorial.spawnMinerBtn");
    };
    struct Detour {
        const char* name;
        int level;
        // When false, the level is only opened, and the detour has to start it.
        bool isStarted;
        std::function<void()> take;
    };
    const Detour detours[] = {
        {"Defend at once after the black hole", 1, true,
         [&] {
             FollowTo("SpellButton[10]");
             Tap("SpellButton[10]");
             tapOn("UITutorial.deffenBtn");
         }},
        {"Retreat twice, then Defend", 1, true,
         [&] {
             FollowTo("UITutorial.goHomeBtn");
             Tap("UITutorial.goHomeBtn");
             // Tap would ask for a button that is ready, but after the first Retreat this one may
             // not be, so the place on the screen is tapped instead.
             tapOn("UITutorial.goHomeBtn");
             tapOn("UITutorial.deffenBtn");
         }},
        {"a third Crossbowman without the gold", 1, true,
         [&] {
             FollowTo("UITutorial.spawnRangeBtn");
             SetGold(0);
             Tap("UITutorial.spawnRangeBtn", 3);
             EXPECT_EQ(Time().scale, 1);
             // The gold comes back so that the lesson can be played to its end afterwards.
             SetGold(1000);
         }},
        {"the black hole with no enemy on the field", 1, true,
         [&] {
             FollowTo("SpellButton[10]");
             KillAll(Books().listEnemyUnit);
             Tap("SpellButton[10]");
         }},
        {"a Miner before the start and just after it", 1, false, minerBeforeAndAfterTheStart},
        {"a Miner before the start and just after it", 2, false, minerBeforeAndAfterTheStart},
        {"a Miner after the whole army has died", 1, true,
         [&] {
             FollowTo("UITutorial.spawnMinerBtn");
             KillAll(Books().listPlayerUnit);
             Tap("UITutorial.spawnMinerBtn");
         }},
        {"the aura held during an attack", 2, true,
         [&] {
             // Attacks before following the hand, so that the stop for the aura comes while the
             // army is on its way.
             Tap("UITutorial.attackBtn");
             FollowTo("ClassBuffButton[0]");
             Tap("ClassBuffButton[0]");
         }},
        {"the overview closed twice", 0, true,
         [&] {
             FollowTo("CloseCoutter.close");
             // The second tap arrives when the first has already closed the overview.
             Tap("CloseCoutter.close", 2);
         }},
    };
    for (const Detour& detour : detours) {
        SCOPED_TRACE(fmt::format("level {}: {}", detour.level, detour.name));
        detour.isStarted ? Begin(detour.level) : Open(detour.level, "Tutorial");
        detour.take();
        // 300 frames of a sixtieth make 5 seconds, checked frame by frame, since PlayToVictory
        // looks only about once a second and could miss a short stop.
        for (int frame = 0; frame < 300; ++frame) {
            ASSERT_NO_FATAL_FAILURE(ExpectNoDeadEnd());
            driver.Wait(1.f / 60);
        }
        ASSERT_NO_FATAL_FAILURE(PlayToVictory());
    }
}

TEST_F(GuideTest, HoldingTheAuraLeavesTheOrdersAsTheyAre) {
    Begin(2);
    // Puts Attack in force first, so that its button is the disabled one and a change of order
    // would show in the checks below.
    Tap("UITutorial.attackBtn");
    FollowTo("ClassBuffButton[0]");
    Tap("ClassBuffButton[0]");
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(CanTap("UITutorial.deffenBtn"));
    EXPECT_FALSE(CanTap("UITutorial.attackBtn"));
}

TEST_F(GuideTest, APlayerWhoFightsOnOverrulesAStop) {
    for (const char* button : {"attackBtn", "goHomeBtn", "spawnWarriorBtn", "spawnRangeBtn"}) {
        Begin(2);
        FollowTo("ClassBuffButton[0]");
        // Time must really be standing still here, or finding it running after the tap would prove
        // nothing.
        ASSERT_EQ(Time().scale, 0);
        Tap(std::string("UITutorial.") + button);
        driver.Wait(1);
        EXPECT_EQ(Time().scale, 1) << button;
    }
}

TEST_F(GuideTest, TheViewFollowsAnAttackUntilItIsDragged) {
    const auto inView = [](const Ref<Unit>& unit) {
        return unit->classType == Warrior && Camera::Main()->VisibleRect().Contains(unit->Position());
    };
    Begin(2);
    FollowTo("ClassBuffButton[0]");
    Tap("UITutorial.attackBtn");
    driver.Wait(6);
    // One Warrior in view is enough, as the army may be strung out along the field.
    EXPECT_TRUE(std::ranges::any_of(Books().listPlayerUnit, inView));
    EXPECT_FALSE(Camera::Main()->VisibleRect().Contains(Manager().statue->Position()));

    // Dragging to the right pulls the field along and brings the home tower back into view. Three
    // seconds later the view must not have gone back to the attackers.
    driver.Drag({20, 500}, {1880, 0});
    driver.Wait(3);
    EXPECT_TRUE(Camera::Main()->VisibleRect().Contains(Manager().statue->Position()));
}

TEST_F(GuideTest, ClosingTheOverviewTwiceStartsTheWavesOnce) {
    Begin(0);
    // The condition plays as well as checks: it taps whatever is asked for until the overview
    // opens, and leaves the overview's own close button for the double tap below.
    driver.Until("the overview", [this] {
        if (Asked() && !Shows("UITutorial.Couter")) driver.Tap(*Asked());
        return Shows("UITutorial.Couter");
    });
    Tap("CloseCoutter.close", 2);
    driver.Wait(1.5f);
    // Four enemy Miners are what one start fields, so a second start would show as more.
    EXPECT_EQ(std::ranges::count_if(Books().listEnemyUnit,
                                    [](const Ref<Unit>& unit) { return unit->classType == Miner; }),
              4);

    Tap("UITutorial.attackBtn");
    Tap("UITutorial.goHomeBtn");
    // The hint for an idle player comes about 20 seconds after the last tap: none at 19, and one
    // by 21.
    driver.Wait(19);
    EXPECT_EQ(Asked(), nullptr);
    driver.Wait(2);
    EXPECT_EQ(Asked(), &driver.Find("UITutorial.spawnWarriorBtn")) << "an idle player gets a hint";
    // A tap on the open field counts as activity and takes the hint away.
    driver.Tap(Vec2{900, 600});
    EXPECT_EQ(Asked(), nullptr);
}

TEST_F(GuideTest, AFallenTowerEndsTheGuideAndLetsTimeRun) {
    for (const auto& [loser, button] :
         {std::pair{Army::Enemy, "UIWinPopup.continueBtn"}, {Army::Player, "UILosePopup.homeBtn"}}) {
        // The tower falls either at once after the start or two seconds into the lesson, so the
        // end is met at different steps.
        for (const float seconds : {0.f, 2.f}) {
            Begin(1);
            driver.Wait(seconds);
            Topple(loser);
            driver.UntilReady(button);
            // No hand may be left pointing at the field once the result is up.
            EXPECT_EQ(Asked(), nullptr);
            Tap(button);
            driver.UntilScreen("Home");
        }
    }
}

}  // namespace
}  // namespace tusk
