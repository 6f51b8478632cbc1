/*
 * Runs characters driven by CharacterStateMachine through running, attacking, dying and being
 * knocked back. They are built from an inline template instead of being placed as army units, so
 * Make also does the set-up of stats and goal by hand. The tests then give orders or deal damage,
 * step time and read the current state through IsIn.
 */
#include "battle/units/state_machine.h"

#include <fmt/core.h>

#include "battle/battle_test.h"

namespace tusk {
namespace {

class StateMachineTest : public BattleTest {
protected:
    StateMachineTest() { OpenField(); }

    // The army's name fills both the object's layer and the component's army, while the
    // component's own layer gets the opposite army's name. Doubled braces are literal ones for
    // fmt.
    static CharacterStateMachine& Make(Army army, ClassType classType, float x, float y = 0) {
        Object& object =
            Build(fmt::format(R"(
            at: [{}, {}]
            layer: {}
            CharacterStateMachine: {{ army: {}, classType: {}, layer: {}, SizeAttack: 6, speed: 5 }}
            CharacterStats:
            SkeletonAnimation: {{ skeleton: warrior }}
            CharacterSpine: {{ idleAnim: idle, runAnim: run, normalAttackAnim: [attack-1], dieAnim: [die-1] }}
            MixAndMatchSkin:
            Collider: {{ radius: 0.01 }}
            Body:)",
                              x, y, NameOf(army), NameOf(army), NameOf(classType), NameOf(Opposite(army))));
        auto& unit = *object.Get<CharacterStateMachine>();
        unit.characterStats->SetLevelConfigStat({});
        unit.characterStats->InitData(unit);
        // Five units ahead is the distance at which a unit counts as arrived, so a freshly made
        // one has nowhere to run until a test moves its goal.
        unit.MoveTarget = object.position + Vec2(5 * SideOf(army).forward, 0);
        return unit;
    }

    static bool IsIn(const CharacterStateMachine& unit, ActionStates state) {
        return unit.CurrentState->Kind() == state;
    }
};

TEST_F(StateMachineTest, ItRunsToFiveShortOfItsGoalAndTakesItsBandsSize) {
    CharacterStateMachine& unit = Make(Army::Player, ClassType::Warrior, 0, -8);
    // With a goal at 15 and a stop five short, the way is 10 units, or two seconds at speed 5:
    // still running after 1 second, idle after 2.2.
    unit.MoveTarget = {15, -8};
    RunSeconds(1);
    EXPECT_TRUE(IsIn(unit, ActionStates::Run));
    RunSeconds(1.2f);
    EXPECT_TRUE(IsIn(unit, ActionStates::Idle));
    EXPECT_NEAR(unit.GetObject().position.x, 10, 0.02);
    EXPECT_EQ(unit.GetObject().scale, Vec2(0.5f));
}

TEST_F(StateMachineTest, ItKillsTheFirstOfTwoButNeverWhileRetreating) {
    const CharacterStateMachine& unit = Make(Army::Player, ClassType::Knight, 0);
    CharacterStateMachine& first = Make(Army::Enemy, ClassType::Ranger, 3);
    CharacterStateMachine& second = Make(Army::Enemy, ClassType::Ranger, 4);
    first.layer = second.layer = {};
    // Both enemies are within SizeAttack, 3 and 4 units against 6, so only the order to go home
    // can be holding the knight back.
    GiveOrder(Army::Player, Status::GoHome);
    EXPECT_FALSE(RunUntil(1, [&] { return IsIn(unit, ActionStates::NormalAttack); }));

    GiveOrder(Army::Player, Status::Attack);
    ASSERT_TRUE(RunUntil(10, [&] { return IsIn(first, ActionStates::Die); }));
    // Full health at the moment the first one dies shows that no blow went to the second before
    // then.
    EXPECT_EQ(second.characterStats->currentHp, second.characterStats->maxHp);
    RunSeconds(3.1f);
    EXPECT_FALSE(first.GetObject().IsActive());
}

TEST_F(StateMachineTest, AGiantsBlowSendsAnyOtherClassSliding) {
    CharacterStateMachine& giant = Make(Army::Enemy, ClassType::Giant, 30);
    CharacterStateMachine& victim = Make(Army::Player, ClassType::Warrior, 0);
    // The template names no knock-back animation, so the track is supplied by hand before the
    // blow.
    victim.knockBackTrack = victim.spine->PlayAnimation("knock-back", false);
    // The same blow lands on the giant itself as a control: it stays idle, while the warrior is
    // thrown at 9 units a second away from the giant at x = 30.
    giant.TakeDame(1, &giant);
    victim.TakeDame(1, &giant);
    EXPECT_TRUE(IsIn(giant, ActionStates::Idle));
    EXPECT_EQ(victim.rigi->velocity, Vec2(-9, 0));
    RunSeconds(1);
    EXPECT_TRUE(IsIn(victim, ActionStates::KnockBack));
    EXPECT_TRUE(RunUntil(2, [&] { return !IsIn(victim, ActionStates::KnockBack); }));
}

TEST_F(StateMachineTest, AFallenBaseShowsTheVictory) {
    // The damage far exceeds the base's health, and the null attacker shows that the victory
    // notice does not depend on who struck.
    Make(Army::Enemy, ClassType::HomeBase, 0).TakeDame(1e9f, nullptr);
    EXPECT_EQ(screen->towerNotices, 1);
}

}  // namespace
}  // namespace tusk
