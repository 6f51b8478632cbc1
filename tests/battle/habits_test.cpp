// The fine print: where the two armies' twins differ, and what must not outlast a death or an outcome.

#include "battle/battle_test.h"
#include "battle/bosses/mage_boss.h"
#include "battle/projectiles/arrows.h"
#include "battle/projectiles/strikes.h"
#include "battle/units/mage.h"
#include "battle/units/ranger.h"

namespace tusk {
namespace {

// Runs every test once for each army. Ours places a sturdy unit of the army under test and Dummy a
// passive one of its opponent, both at distances measured forward as the tested army sees them, so
// the same numbers serve either direction.
class HabitsTest : public BattleTest, public testing::WithParamInterface<Army> {
protected:
    HabitsTest() { Open(); }

    /// Neither army has an order yet.
    void Open() {
        OpenField(0);
        // OpenField resets only the enemy's order, so the player's is cleared here.
        Manager().status = Status::Init;
    }

    Unit& Ours(ClassType classType, float x = 0) const {
        Unit& unit = Place(army, classType, Ahead(army, x));
        MakeSturdy(unit);
        return unit;
    }

    Unit& Dummy(ClassType classType, float x) const {
        return PlaceDummy(Opposite(army), classType, Ahead(army, x));
    }

    // Spawns the bolt directly, without waiting for an attack. The unit must carry a MageUnit,
    // whose prefab is used.
    void CastBolt(Unit& mage, Vec2 point) const {
        Projectile::Spawn<Thuder>(mage.Get<MageUnit>()->prefabThunder, mage, point).init();
    }

    const Army army = GetParam();
    const bool isPlayer = army == Army::Player;
};

TEST_P(HabitsTest, EachClassSheltersAtItsOwnDepth) {
    struct Depth {
        ClassType classType;
        float player, enemy;
    };
    // Every target below is compared exactly with this x, so only the other coordinate of a house
    // point may vary from call to call.
    const float house = Manager().RandomHousePoint(army).x;
    for (const Depth depth : {Depth{ClassType::Warrior, 20, 0},
                              {ClassType::Ranger, 20, 20},
                              {ClassType::Mage, 20, 20},
                              {ClassType::SkeletonBoss, 20, 0},
                              {ClassType::RangerBoss, 20, 10},
                              {ClassType::MageBoss, 20, 20}}) {
        // Each round returns to Attack first, so that GoHome is a real change of order for the new
        // unit.
        GiveOrder(army, Status::Attack);
        const Unit& unit = Ours(depth.classType);
        GiveOrder(army, Status::GoHome);
        EXPECT_EQ(unit.state, State::HomeBase);
        // Depth is counted away from the field: a player's Warrior goes to the house minus 20, an
        // enemy's Ranger to the house plus 20, and an enemy's Warrior to the house itself.
        EXPECT_EQ(unit.moveTarget.x, house + (isPlayer ? -depth.player : depth.enemy))
            << NameOf(depth.classType);
    }
}

TEST_P(HabitsTest, ADefenderWhoseTargetHasFallenAtTheShotGoesOnByItsClassAndArmy) {
    struct Case {
        ClassType classType;
        bool isOwnKill;  ///< The killer alone forgets its target at once.
        State player, enemy;
    };
    for (const Case& each : {Case{ClassType::Ranger, false, State::Defend, State::Defend},
                             {ClassType::Ranger, true, State::Run, State::Defend},
                             {ClassType::Mage, false, State::Run, State::Defend},
                             {ClassType::Mage, true, State::Defend, State::Defend},
                             {ClassType::MageBoss, false, State::Defend, State::Defend}}) {
        Open();
        Unit& target = Dummy(ClassType::SkeletonBoss, 8);
        Unit& unit = Ours(each.classType);
        // Keeps the unit where it stands, so that only its attack is under way.
        unit.speed = 0;
        ASSERT_TRUE(RunUntil(3, [&] { return unit.state == State::NormalAttack; }));

        // It is kept from thinking, so that only the shot's own answer shows.
        unit.SetEnabled(false);
        target.TakeDame(1e9f, each.isOwnKill ? &unit : nullptr);
        // The orders are written directly because GiveOrder would itself change the unit's state
        // and hide the answer of the shot.
        Manager().status = Commander().statusEnemy = Status::Defender;
        ASSERT_TRUE(RunUntil(2.5f, [&] { return unit.state != State::NormalAttack; }));
        EXPECT_EQ(unit.state, isPlayer ? each.player : each.enemy) << NameOf(each.classType);
        // The target fell before the shot left, so no projectile may be in the air.
        EXPECT_EQ(CountActive<Projectile>(), 0);
    }
}

TEST_P(HabitsTest, ARangerThatIsCalledBackIgnoresEnemiesUntilItIsBehindItsLine) {
    const Vec2 line = Manager().PivotOf(army);
    // The intruder is 20 ahead of the line and the Ranger 12, which leaves 8 between them. The
    // Ranger must still walk back first and only then shoot.
    const Unit& intruder = PlaceDummy(Opposite(army), ClassType::Knight, line + Ahead(army, 20, 0));
    const Unit& ranger = Place(army, ClassType::Ranger, line + Ahead(army, 12, 0));
    GiveOrder(army, Status::Attack);
    GiveOrder(army, Status::Defender);
    RunSeconds(1);
    EXPECT_EQ(ranger.state, State::Defend);
    EXPECT_TRUE(RunUntil(6, [&] { return DamageTaken(intruder) > 0; }));
}

TEST_P(HabitsTest, OnlyThePlayersUnitsBlockByTheirTalents) {
    for (const ClassType type : {ClassType::Knight, ClassType::Giant}) {
        GameSave::Class(type).UpgradeEquipped.Set({0, 1, 2, 3, 4});
        // Brings the saved talents into the battle's data, from which the block is read on the
        // next line.
        Books().LoadUpgradeEquippedData();
        const float block = Books().BlockDmgFromCharacterUpgrade(type);
        ASSERT_GT(block, 0);
        Unit& unit = Ours(type);
        unit.TakeDame(100);
        // With a block of 0.2 the player's unit would lose 80 of the 100, while the enemy's loses
        // it all.
        EXPECT_NEAR(DamageTaken(unit), isPlayer ? 100 * (1 - block) : 100, 0.1);
    }
}

TEST_P(HabitsTest, ARetreatKeepsAKnightsShieldDownAndAMagesTimerStill) {
    Dummy(ClassType::Warrior, 5);
    Unit& knight = Ours(ClassType::Knight);
    const auto& mage = *Ours(ClassType::Mage, -40).Get<MageUnit>();
    ASSERT_TRUE(RunUntil(2, [&] { return knight.checkAttack && mage.SpawmKnife.size() == 1; }));

    GiveOrder(army, Status::GoHome);
    // In battle a hit raises the Knight's shield and puts it into ActiveAttack; in retreat it has
    // to stay in HomeBase.
    knight.TakeDame(10);
    EXPECT_EQ(knight.state, State::HomeBase);
    // Two full countdowns pass in retreat and half of one afterwards. Had the timer run meanwhile,
    // a second summon would have appeared.
    RunSeconds(2 * mage.Stats().countDownSkill);
    GiveOrder(army, Status::Defender);
    RunSeconds(mage.Stats().countDownSkill / 2);
    EXPECT_EQ(mage.SpawmKnife.size(), 1);
}

TEST_P(HabitsTest, AnArrowHurtsOneOfACrowd) {
    const std::array crowd{&Dummy(ClassType::Knight, 15), &Dummy(ClassType::Knight, 15)};
    Ours(ClassType::Ranger);
    ASSERT_TRUE(RunUntil(3, [&] { return DamageTaken(*crowd[0]) + DamageTaken(*crowd[1]) > 0; }));
    // Gives the arrow time to fly on, in case it would also hurt the second Knight.
    RunSeconds(0.3f);
    // Unequal truths mean that exactly one of the two was hurt.
    EXPECT_NE(DamageTaken(*crowd[0]) > 0, DamageTaken(*crowd[1]) > 0);
}

TEST_P(HabitsTest, AChaserWhoseTargetDiesOutOfSightMarchesOn) {
    for (const ClassType type : {ClassType::Warrior, ClassType::SkeletonBoss}) {
        Open();
        Unit& quarry = Dummy(ClassType::Miner, 14);
        const Unit& chaser = Ours(type);
        GiveOrder(army, Status::Attack);
        ASSERT_TRUE(RunUntil(1, [&] { return chaser.state == State::Run && chaser.enemyTarget; }));
        // Puts the quarry far behind the chaser, so its target shows whether it still follows:
        // negative while the quarry lives, beyond 200 once it marches on.
        quarry.GetObject().position = Ahead(army, -40);
        RunSeconds(0.5f);
        ASSERT_LT(chaser.moveTarget.x * SideOf(army).forward, 0) << "it keeps a target that it cannot see";
        Kill(quarry);
        RunFrames(3);
        EXPECT_GT(chaser.moveTarget.x * SideOf(army).forward, 200);
    }
}

TEST_P(HabitsTest, NoTimerAndNoBoltTakesAUnitOutOfItsLastState) {
    for (const State last : {State::Die, State::Win, State::Lose}) {
        Open();
        Unit& rival = Dummy(ClassType::Mage, 5);
        rival.canKnockBack = false;
        Unit& knight = Ours(ClassType::Knight);
        Unit& ranger = Ours(ClassType::Ranger);
        Unit& mage = Ours(ClassType::Mage);

        // The shield is up, the Ranger counts down, a summon is rising and a bolt is on its way.
        ASSERT_TRUE(RunUntil(2, [&] { return mage.Get<MageUnit>()->SpawmKnife.size() == 1; }));
        knight.TakeDame(1);
        ASSERT_EQ(knight.state, State::ActiveAttack);
        // Written directly, so the units keep the states they are in. Moving timeGame on makes the
        // Ranger's skill due at once.
        Manager().status = Commander().statusEnemy = Status::Attack;
        Manager().timeGame += ranger.Stats().countDownSkill;
        CastBolt(rival, knight.Position());
        // A copy, because deaths may change the army's own list while the loop runs.
        const DataInGame::Units units = Books().UnitsOf(army);
        for (const Ref<Unit>& unit : units) last == State::Die ? Kill(*unit) : unit->ChangeState(last);

        const auto hasStirred = [last](const Ref<Unit>& unit) {
            return unit->state != last || unit->isKnockBack;
        };
        // The full five seconds must pass without a change of state or a knockback, so here false
        // is the good result.
        EXPECT_FALSE(RunUntil(5, [&] { return std::ranges::any_of(units, hasStirred); })) << NameOf(last);
    }
}

TEST_P(HabitsTest, ASecondLifeStrikesOnceABlowAndHasItsSkillAtOnce) {
    Unit& target = Dummy(ClassType::SkeletonBoss, 4);
    // The second round plays the same class again after Vanish, so anything left from the first
    // life would show.
    for (int life = 0; life < 2; ++life) {
        Unit& boss = Ours(ClassType::SkeletonBoss);
        GiveOrder(army, Status::Attack);
        // Restores the target's health, so the damage is counted afresh for each life.
        MakeSturdy(target);
        ASSERT_TRUE(RunUntil(2, [&] { return DamageTaken(target) > 0; }));
        EXPECT_EQ(boss.state, State::ActiveAttack);
        EXPECT_LT(DamageTaken(target), 2 * boss.Stats().damage * boss.Stats().criticalDamage + 1);
        RunSeconds(1);
        boss.Vanish();
    }
}

TEST_P(HabitsTest, ABoltStillKillsOnceItsMageIsGoneAndLeavesTheNextMageAlone) {
    Unit& victim = Dummy(ClassType::Warrior, 50);
    victim.characterStats->currentHp = 1;
    Unit& bystander = Dummy(ClassType::Knight, -50);
    Unit& mage = Ours(ClassType::Mage);
    CastBolt(mage, victim.Position());
    mage.Vanish();
    // The test means something only if the new Mage is the very object that cast the bolt, hence
    // ASSERT.
    ASSERT_EQ(&Ours(ClassType::Mage), &mage);
    // A killer forgets its target at once, so if the bolt took the new Mage for its caster, this
    // target would be cleared by the victim's death.
    mage.enemyTarget = &bystander;
    ASSERT_TRUE(RunUntil(1, [&] { return victim.isDead; }));
    EXPECT_EQ(mage.enemyTarget.Get(), &bystander);
}

TEST_P(HabitsTest, OnlyTheEnemysMageBossBreaksOffASummoning) {
    Dummy(ClassType::SkeletonBoss, 20);
    Unit& boss = Ours(ClassType::MageBoss);
    RunFrames(2);
    // Asked in the middle of a summoning: the player's boss carries on and the enemy's stops.
    boss.CheckTargetDefendStatus();
    RunSeconds(1.7f);
    // The bool serves as a count, one wolf for the player and none for the enemy.
    EXPECT_EQ(CountActive<Wolf>(), isPlayer);
}

// The prefix is empty, so each test is known by its army's name alone.
INSTANTIATE_TEST_SUITE_P(, HabitsTest, testing::Values(Army::Player, Army::Enemy),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
}  // namespace tusk
