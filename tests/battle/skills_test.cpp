// What each class does that the others do not, for both armies.

#include "battle/battle_test.h"
#include "battle/bosses/mage_boss.h"
#include "battle/projectiles/arrows.h"
#include "battle/projectiles/strikes.h"
#include "battle/units/mage.h"

namespace tusk {
namespace {

// Each test runs for both armies, with the army under test as the attacker and the opposite one as
// its targets. Coordinates mostly go through Ahead, so positive x lies in front of the attacker on
// either side, except where a test needs true left and right.
class SkillsTest : public BattleTest, public testing::WithParamInterface<Army> {
protected:
    SkillsTest() { OpenField(0); }

    /// Stands in the middle of the field with the order to attack.
    Unit& Attacker(ClassType classType) const {
        Unit& unit = Place(army, classType, Ahead(army, 0));
        MakeSturdy(unit);
        GiveOrder(army, Status::Attack);
        return unit;
    }

    Unit& Dummy(ClassType classType, float x, float y = -2) const {
        return PlaceDummy(Opposite(army), classType, Ahead(army, x, y));
    }

    /// Whether that is one hit of the attacker's, of that power, be it critical or not.
    static bool IsOneHit(float damage, const Unit& attacker, float power = 1) {
        // Rarity counts only for the player's trainable classes. With 20 damage, rarity 1.5 and
        // power 2 a plain hit is 60, and with a critical factor of 2 the other accepted value is
        // 120.
        const bool hasRarity = attacker.army == Army::Player && IsTrainable(attacker.classType);
        const float rarity =
            hasRarity ? Manager().rarityData.GetRarityDataByType(attacker.rarityType)->rarityBuff : 1;
        const float plain = attacker.Stats().damage * rarity * power;
        return std::abs(damage - plain) < 0.2f ||
               std::abs(damage - plain * attacker.Stats().criticalDamage) < 0.2f;
    }

    const Army army = GetParam();
};

TEST_P(SkillsTest, AWarriorsSkillCutsEveryoneAndItsNormalBlowOneOnAverage) {
    const std::array crowd{&Dummy(ClassType::Warrior, 4, -3), &Dummy(ClassType::Warrior, 4),
                           &Dummy(ClassType::Warrior, 4, -1), &Dummy(ClassType::Warrior, 5)};
    const Unit& warrior = Attacker(ClassType::Warrior);
    ASSERT_TRUE(RunUntil(2, [&] { return DamageTaken(*crowd[0]) > 0; }));
    for (const Unit* victim : crowd) EXPECT_TRUE(IsOneHit(DamageTaken(*victim), warrior, 1.5f));

    ASSERT_TRUE(RunUntil(2, [&] { return warrior.state != State::ActiveAttack; }));
    // Sets the damage count back to zero, so that only the blows after the skill are added up
    // below.
    for (Unit* victim : crowd) MakeSturdy(*victim);
    const float cooldown = warrior.Stats().countDownSkill;
    EXPECT_FALSE(RunUntil(cooldown - 0.1f, [&] { return warrior.state == State::ActiveAttack; }));
    float dealt = 0;
    for (const Unit* victim : crowd) dealt += DamageTaken(*victim);
    // One victim a blow comes to about cooldown times attack speed times damage. Twice that leaves
    // room for critical hits, yet blows that struck all four would exceed it.
    EXPECT_LT(dealt, 2 * cooldown * warrior.Stats().attackSpeed * warrior.Stats().damage);
    EXPECT_TRUE(RunUntil(2, [&] { return warrior.state == State::ActiveAttack; }));
}

TEST_P(SkillsTest, AKnightBlocksForThreeSecondsOnceItHasFoughtAndIsStruck) {
    Dummy(ClassType::Warrior, 5);
    Unit& knight = Attacker(ClassType::Knight);
    // Starts each time from a fresh count, so the result is what this one strike took off.
    const auto strike = [&] {
        MakeSturdy(knight);
        knight.TakeDame(100);
        return DamageTaken(knight);
    };
    strike();
    EXPECT_NE(knight.state, State::ActiveAttack);

    ASSERT_TRUE(RunUntil(1, [&] { return knight.state == State::NormalAttack; }));
    // The strike that sets off the block still lands in full; the ones after it lose 40 of 100.
    EXPECT_EQ(strike(), 100);
    EXPECT_EQ(knight.state, State::ActiveAttack);
    RunSeconds(2.9f);
    EXPECT_NEAR(strike(), 60, 0.1);
    knight.isHaveKnightSpell = true;
    // The spell's flag has no effect for the enemy. For the player it cuts what the block lets
    // through: at an effect of 0.5, 60 becomes 30.
    const float spell =
        army == Army::Player ? Manager().SpellEffect(SpellType::IncreaseKnightBlockDamage) : 0;
    EXPECT_NEAR(strike(), 60 * (1 - spell), 0.1);

    RunSeconds(0.2f);
    strike();
    EXPECT_NE(knight.state, State::ActiveAttack) << "the block is cooling down";
}

TEST_P(SkillsTest, AGiantThrowsItsVictimsBackAlongTheLane) {
    const Unit& warrior = Dummy(ClassType::Warrior, 7, -5);
    const Unit& miner = Dummy(ClassType::Miner, 7);
    const Unit& mage = Dummy(ClassType::Mage, 7, 0);
    const Unit& boss = Dummy(ClassType::SkeletonBoss, 8);
    const Unit& giant = Attacker(ClassType::Giant);
    ASSERT_TRUE(RunUntil(2, [&] { return warrior.isKnockBack; }));
    EXPECT_TRUE(IsOneHit(DamageTaken(warrior), giant, 2));
    EXPECT_EQ(warrior.state, State::KnockBack);
    // A miner is thrown without entering the KnockBack state, a mage enters it only on the enemy's
    // side, and a boss is not thrown at all.
    EXPECT_TRUE(miner.isKnockBack && miner.state != State::KnockBack);
    EXPECT_EQ(mage.state == State::KnockBack, army == Army::Player);
    EXPECT_FALSE(boss.isKnockBack);

    RunSeconds(1.3f);
    // Started at 7, it lands 12 to 15 further on, whichever way the army faces.
    EXPECT_NEAR(warrior.Position().x * SideOf(army).forward, 7 + 13.5, 1.51);
    EXPECT_GE(warrior.Position().y, kLaneFront);
    // Landing leaves it immortal for a while; by 4.1 seconds after the throw that has worn off.
    EXPECT_TRUE(warrior.isImmortal && !warrior.isKnockBack);
    RunSeconds(2.8f);
    EXPECT_FALSE(warrior.isImmortal);
}

TEST_P(SkillsTest, ARangerShootsNearOrFarAndLaterPiercesTheWholeLine) {
    Unit& near = Dummy(ClassType::Knight, 26);
    Unit& far = Dummy(ClassType::Knight, 33);
    Unit& ranger = Attacker(ClassType::Ranger);
    ASSERT_TRUE(RunUntil(2, [&] { return CountActive<Arrow>() == 1; }));
    const float firstShot = Manager().timeGame;
    // Set for the shot at 26 and clear once the target stands at 15, which tells the far shot from
    // the near one.
    EXPECT_TRUE(world.Find<Arrow>()->checkArrow);
    ASSERT_TRUE(RunUntil(1, [&] { return DamageTaken(near) > 0; }));
    EXPECT_TRUE(IsOneHit(DamageTaken(near), ranger));

    near.GetObject().position = Ahead(army, 15);
    ASSERT_TRUE(RunUntil(2, [&] { return CountActive<Arrow>() == 1; }));
    EXPECT_FALSE(world.Find<Arrow>()->checkArrow);

    ASSERT_TRUE(RunUntil(20, [&] { return CountActive<ArrowSkill>() == 1; }));
    EXPECT_NEAR(Manager().timeGame - firstShot, ranger.Stats().countDownSkill + 1.2, 0.5);
    MakeSturdy(near);
    MakeSturdy(far);
    // The shooter goes while its skill is in flight. The arrow must still finish, pierce both
    // knights at 0.7 power and leave no mark on them.
    ranger.Vanish();
    RunSeconds(0.9f);
    EXPECT_EQ(CountActive<ArrowSkill>(), 0) << "it ends although its shooter is gone";
    for (const Unit* victim : {&near, &far}) {
        EXPECT_TRUE(IsOneHit(DamageTaken(*victim), ranger, 0.7f));
        EXPECT_FALSE(victim->checkSkillArcher);
    }
}

TEST_P(SkillsTest, AnArrowWhoseTargetIsGoneLandsWhereThatWas) {
    Unit& target = Dummy(ClassType::Knight, 27);
    Attacker(ClassType::Ranger);
    ASSERT_TRUE(RunUntil(2, [&] { return CountActive<Arrow>() == 1; }));
    const Object& arrow = world.Find<Arrow>()->GetObject();
    target.Vanish();
    // The vanished knight's object is put to use again at -60. An arrow that followed the object
    // would turn back there instead of landing at 27.
    ASSERT_EQ(&Dummy(ClassType::Knight, -60), &target);
    EXPECT_TRUE(RunUntil(1, [&] { return !arrow.IsActive(); }));
    EXPECT_NEAR(arrow.position.x, Ahead(army, 27).x, 0.01);
}

TEST_P(SkillsTest, AMageKeepsThreeSummonsWhichCountOneEach) {
    auto& mage = *Place(army, ClassType::Mage, Ahead(army, -30)).Get<MageUnit>();
    const auto total = [&] {
        return army == Army::Player ? Books().totalSpawnValuePlayer : Books().totalSpawnValueEnemy;
    };
    ASSERT_TRUE(RunUntil(2, [&] { return mage.SpawmKnife.size() == 1; }));
    Unit& first = *mage.SpawmKnife.front()->Get<Unit>();
    // Until its appearance is over a summon is on no layer; it joins the mage's afterwards.
    EXPECT_TRUE(first.state == State::Appear && first.GetObject().layer == Layer{});
    RunSeconds(2.1f);
    EXPECT_EQ(first.GetObject().layer, mage.GetObject().layer);

    const float interval = mage.Stats().countDownSkill + 2;
    RunSeconds(4 * interval);
    EXPECT_EQ(mage.SpawmKnife.size(), 3);
    // The mage counts for 5 and each summon for 1. Four intervals are time enough for more than
    // three summons, so the limit is what holds the number.
    EXPECT_EQ(total(), 5 + 3);
    // The list without summons holds just the mage, and only when it is the enemy's: the flag
    // compares as 1 or 0.
    EXPECT_EQ(Books().listEnemyWithoutSummon.size(), army == Army::Enemy);
    Kill(first);
    EXPECT_EQ(total(), 5 + 2);
    EXPECT_TRUE(RunUntil(interval, [&] { return mage.SpawmKnife.size() == 3; }));
}

TEST_P(SkillsTest, ABoltHurtsAndThrowsAllAroundIt) {
    // The bolt falls at 22: 9 away is within its reach, 14 away is not.
    const Unit& target = Dummy(ClassType::Giant, 22);
    const Unit& bystander = Dummy(ClassType::Warrior, 31);
    const Unit& distant = Dummy(ClassType::Warrior, 36);
    Unit& mage = Attacker(ClassType::Mage);
    mage.speed = 0;
    ASSERT_TRUE(RunUntil(5, [&] { return target.isKnockBack; }));
    EXPECT_TRUE(IsOneHit(DamageTaken(bystander), mage));
    EXPECT_EQ(bystander.state, State::KnockBack);
    EXPECT_EQ(DamageTaken(distant), 0);
    RunSeconds(0.9f);
    EXPECT_EQ(CountActive<Thuder>(), 0);
}

TEST_P(SkillsTest, AMageActsAgainAfterLosingItsClipOrItsTarget) {
    Unit& target = Dummy(ClassType::SkeletonBoss, 10);
    Unit& mage = Place(army, ClassType::Mage, Ahead(army, 0));
    const auto casts = [&] { return RunUntil(8, [&] { return CountActive<Thuder>() > 0; }); };
    RunSeconds(0.5f);
    ASSERT_EQ(mage.state, State::Summoner);
    // Interrupts the summoning clip. The throw also shifts the mage, so the target is placed 10 in
    // front of it again below.
    mage.KnockBack();
    RunSeconds(1.3f);
    target.GetObject().position = mage.Position() + Ahead(army, 10, 0);
    EXPECT_TRUE(casts());

    RunSeconds(1);
    ASSERT_EQ(mage.state, State::NormalAttack);
    // Takes the target away in the middle of an attack; once it is back, the mage must cast again.
    target.GetObject().position.y = 100;
    RunSeconds(0.3f);
    target.GetObject().position = mage.Position() + Ahead(army, 10, 0);
    EXPECT_TRUE(casts());
}

TEST_P(SkillsTest, ASkeletonBossHitsEveryoneUntilItThrowsAMiner) {
    // A blow goes through its victims from left to right.
    const float x = Ahead(army, 6).x;
    // Placed by true x and not through Dummy, since the order of the victims is left to right for
    // both armies. The miner in the middle ends the blow, so the one on its right is spared.
    const Unit& first = PlaceDummy(Opposite(army), ClassType::Warrior, {x - 1, -2});
    const Unit& miner = PlaceDummy(Opposite(army), ClassType::Miner, {x, -2});
    const Unit& spared = PlaceDummy(Opposite(army), ClassType::Warrior, {x + 1, -2});
    const Unit& boss = Attacker(ClassType::SkeletonBoss);
    ASSERT_TRUE(RunUntil(2, [&] { return miner.isKnockBack; }));
    EXPECT_TRUE(IsOneHit(DamageTaken(first), boss, 2));
    EXPECT_EQ(first.state, State::KnockBack);
    EXPECT_EQ(DamageTaken(spared), 0);
    EXPECT_TRUE(RunUntil(4, [&] { return spared.isKnockBack; })) << "a normal blow throws too";
}

TEST_P(SkillsTest, ARangerBossesVolleyPicksItsTarget) {
    // The enemy's prefers a shooter, and the player's takes the last that it senses.
    const float left = Ahead(army, 20).x - 5;
    // The ranger is on the left and the knight on the right for both armies, so a choice by class
    // and one by order differ.
    const Unit& ranger = PlaceDummy(Opposite(army), ClassType::Ranger, {left, -2});
    const Unit& knight = PlaceDummy(Opposite(army), ClassType::Knight, {left + 10, -2});
    Attacker(ClassType::RangerBoss);
    ASSERT_TRUE(RunUntil(15, [&] { return CountActive<ArrowSkillBoss>() == 1; }));
    const Unit& chosen = army == Army::Enemy ? ranger : knight;
    EXPECT_EQ(world.Find<ArrowSkillBoss>()->GetObject().position, chosen.Position() - Vec2(0, 18));
    const float before = DamageTaken(chosen);
    RunFrames(2);
    EXPECT_GT(DamageTaken(chosen), before);
    RunSeconds(1.4f);
    EXPECT_EQ(CountActive<ArrowSkillBoss>(), 0);
}

TEST_P(SkillsTest, AMageBossOpensHoleAfterHoleAndThenCallsAWolf) {
    Unit& target = Dummy(ClassType::SkeletonBoss, 22);
    Unit& boss = Attacker(ClassType::MageBoss);
    for (int hole = 1; hole <= 2; ++hole) {
        // Each hole takes exactly 50: the wait ends above 0 for the first, giving 50, and above 50
        // for the second, giving 100.
        ASSERT_TRUE(RunUntil(4, [&] { return DamageTaken(target) > 50.f * static_cast<float>(hole - 1); }));
        EXPECT_EQ(DamageTaken(target), 50 * hole);
    }

    ASSERT_TRUE(RunUntil(15, [&] { return CountActive<Wolf>() == 1; }));
    const Wolf& wolf = *world.Find<Wolf>();
    EXPECT_EQ(Books().UnitsOf(army).size(), 1);
    // With the boss frozen and the count reset, the damage that follows is the wolf's, and it must
    // equal one hit of the boss.
    boss.SetFrozen(true);
    MakeSturdy(target);
    ASSERT_TRUE(RunUntil(4, [&] { return !wolf.GetObject().IsActive(); }));
    EXPECT_TRUE(IsOneHit(DamageTaken(target), boss));
}

TEST_P(SkillsTest, AWolfThatIsKilledOrFindsNobodyLeavesTheField) {
    Dummy(ClassType::SkeletonBoss, 22);
    Attacker(ClassType::MageBoss);
    for (const bool isKilled : {true, false}) {
        ASSERT_TRUE(RunUntil(20, [&] { return CountActive<Wolf>() == 1; }));
        Wolf& wolf = *world.Find<Wolf>();
        RunSeconds(0.8f);
        if (isKilled) {
            Kill(wolf);
        } else {
            // Closes off what it looks for, where it stands, whom it has and whom it has sensed,
            // so that it cannot pick a new victim.
            wolf.layerCheckEnemy = {};
            wolf.GetObject().position = Ahead(army, 100);
            wolf.enemyTarget = nullptr;
            wolf.boxCheckEnemy.clear();
        }
        EXPECT_TRUE(RunUntil(3, [&] { return !wolf.GetObject().IsActive(); }));
    }
}

TEST_P(SkillsTest, ATowersArcherCoversTheApproachAndItsHouseArcherARetreat) {
    Unit& attacker = Dummy(ClassType::Knight, -48);
    ASSERT_TRUE(RunUntil(4, [&] { return DamageTaken(attacker) > 0; }));
    // The tower's archer has done this without an Arrow, so one seen after the order to go home
    // must be from the house archer.
    EXPECT_EQ(CountActive<Arrow>(), 0);
    GiveOrder(army, Status::GoHome);
    EXPECT_TRUE(RunUntil(1, [&] { return CountActive<Arrow>() == 1; }));
    GiveOrder(army, Status::Defender);

    // At the gate it is the tower's own business.
    attacker.GetObject().position = Ahead(army, -62);
    RunSeconds(3);
    // Shots still in flight have had 3 seconds to land; damage counted from here on comes from the
    // tower itself, at a target too close for its archer.
    MakeSturdy(attacker);
    EXPECT_FALSE(RunUntil(5, [&] { return CountActive<Arrow_straightshot>() > 0; }));
    EXPECT_GT(DamageTaken(attacker), 0);
}

INSTANTIATE_TEST_SUITE_P(, SkillsTest, testing::Values(Army::Player, Army::Enemy),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
}  // namespace tusk
