/*
 * Places units on an opened field, casts a spell or builds a zone object, advances simulated time,
 * then reads back damage, active flags and the army lists in Books. Casting takes two steps: Cast
 * spawns the effect that the spell table names, and the test then starts it through its
 * component's Init. Several tests despawn an effect and go on, because pooled objects and units
 * already caught must behave correctly after their effect has gone.
 */
#include "battle/battle_test.h"
#include "battle/gold_map.h"
#include "battle/spells/black_hole.h"
#include "battle/spells/rain_arrow.h"
#include "battle/units/mage.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

class SpellsTest : public BattleTest {
protected:
    SpellsTest() { OpenField(10); }

    // Spawning alone does not start the effect, so callers follow it with Init on the component
    // they need. The table lookup is dereferenced without a check, so the type must have a row.
    static Object& Cast(SpellType type, Vec2 position = {}) {
        return *SmartPool::Spawn(Manager().spellSupport.GetSpellDataByType(type)->prefabEffect, position);
    }

    // The cast object is only the trigger: after its Init the world holds a BlackHoldActive, and
    // that one's object is returned. It is the object to watch or despawn.
    Object& OpenBlackHole() {
        Cast(SpellType::BlackHold).Get<BlackHold>()->Init();
        return world.Find<BlackHoldActive>()->GetObject();
    }
};

TEST_F(SpellsTest, EachRainHurtsTheEnemiesUnderItOnce) {
    const Unit& under = PlaceDummy(Army::Enemy, ClassType::Warrior, {25, 0});
    const Unit& beyond = PlaceDummy(Army::Enemy, ClassType::Warrior, {-27, 0});
    const Unit& ours = PlaceDummy(Army::Player, ClassType::Warrior, {20, 0});
    // Damage adds up over the two rounds, so the expected total is 2.5 times the spell's effect
    // after the first cast and 5 times after the second.
    for (int casts = 1; casts <= 2; ++casts) {
        Object& rain = Cast(SpellType::RainArrow, {16, -2});
        rain.Get<RainArrow>()->Init();
        rain.Get<RainArrow>()->PlayRainArrow();
        RunSeconds(3);
        SmartPool::Despawn(rain);
        EXPECT_NEAR(DamageTaken(under), casts * 2.5 * Manager().SpellEffect(SpellType::RainArrow), 0.2);
    }
    // One dummy is out of reach, 43 units from the cast; the other stands only 4 away and is
    // spared for its army. Neither sum can hide a loss unless both are zero.
    EXPECT_EQ(DamageTaken(beyond) + DamageTaken(ours), 0);
}

TEST_F(SpellsTest, ABlackHoleStrikesItsCatchFromEveryBook) {
    auto& mage = *Place(Army::Enemy, ClassType::Mage, {30, 0}).Get<MageUnit>();
    // Gives the mage time to add its one entry to SpawmKnife. The assertion on that count matters,
    // since finding the list empty later would otherwise prove nothing.
    RunSeconds(4);
    const Unit& boss = PlaceDummy(Army::Enemy, ClassType::SkeletonBoss, {14, 0});
    const Unit& miner = Place(Army::Enemy, ClassType::Miner, {12, 0});
    Unit& corpse = Place(Army::Enemy, ClassType::Giant, {12, -2});
    // Killed before the hole opens, the Giant accounts for the single entry in screen->kills, so
    // the swallowed miner must not add another.
    Kill(corpse);
    ASSERT_EQ(mage.SpawmKnife.size(), 1);

    const Object& hole = OpenBlackHole();
    EXPECT_EQ(hole.position, Vec2(12, -2));
    RunSeconds(3.1f);
    EXPECT_FALSE(miner.GetObject().IsActive() || boss.isDead);
    EXPECT_TRUE(mage.SpawmKnife.empty());
    EXPECT_FALSE(Manager().createListGoldEnemy.front()->minerEnd);
    // Mage and boss remain in each of the lists; the miner, the corpse and the mage's summon must
    // be gone from them, and their spawn values from the total below.
    for (const auto* list :
         {&Books().listEnemyUnit, &Books().listEnemyWithoutMiner, &Books().listEnemyWithoutSummon}) {
        EXPECT_EQ(list->size(), 2);
    }
    EXPECT_EQ(Books().totalSpawnValueEnemy, mage.Stats().spawnValue + boss.Stats().spawnValue);
    EXPECT_EQ(screen->kills.size(), 1) << "only the Giant was a kill";
    EXPECT_TRUE(RunUntil(2.1f, [&] { return !hole.IsActive(); }));
}

TEST_F(SpellsTest, ASeizedUnitGoesEvenIfTheHoleClosesAndTheGameIsPaused) {
    PlaceDummy(Army::Enemy, ClassType::SkeletonBoss, {0, -2});
    Unit& victim = Place(Army::Enemy, ClassType::Warrior, {8, -2});
    victim.SetFrozen(true);
    Object& hole = OpenBlackHole();
    // Two frames are enough for the hole to mark the victim dead, although it is still frozen and
    // has not yet left the field.
    RunFrames(2);
    ASSERT_TRUE(victim.isDead);
    SmartPool::Despawn(hole);
    victim.SetFrozen(false);
    // Seven seconds run at scale zero and three more at normal scale. The check follows both, so
    // it does not show in which stretch the victim went.
    Time().scale = 0;
    RunSeconds(7);
    Time().scale = 1;
    RunSeconds(3);
    EXPECT_FALSE(victim.GetObject().IsActive());
    EXPECT_EQ(Books().listEnemyWithoutSummon.size(), 1);
}

TEST_F(SpellsTest, AHoleThatABossUsedSwallowsAgainAsTheSpell) {
    const Unit& victim = PlaceDummy(Army::Enemy, ClassType::Warrior, {0, -2});
    Object& hole = OpenBlackHole();
    // Starting the same hole again with true makes it wound instead of swallow: the victim loses
    // 125 in a second and remains.
    hole.Get<BlackHoldActive>()->Init(true);
    RunSeconds(1);
    EXPECT_NEAR(DamageTaken(victim), 125, 0.1);
    SmartPool::Despawn(hole);

    // The pool must hand back the very same object, or the test would not show that a plain Init
    // undoes what Init(true) left behind.
    ASSERT_EQ(&OpenBlackHole(), &hole);
    EXPECT_TRUE(RunUntil(0.5f, [&] { return !victim.GetObject().IsActive(); }));
}

TEST_F(SpellsTest, ThePlayersKillZonesSpareNobodyOfTheirs) {
    for (const std::string zone : {"DestroyPlayer", "DestroySkillPlayer", "BlackHoldUltyMageBossPlayer"}) {
        Object& object = Build("{ layer: Zone, Collider: { radius: 3 }, " + zone + ": ~ }");
        Place(Army::Player, ClassType::MageBoss, {});
        Unit& enemy = PlaceDummy(Army::Enemy, ClassType::Warrior, {});
        RunSeconds(3.1f);
        EXPECT_TRUE(Books().listPlayerUnit.empty() && Books().totalSpawnValuePlayer == 0) << zone;
        EXPECT_FALSE(enemy.isDead);
        // Removed before the next round, so that the next MageBoss can only fall to the zone under
        // test.
        object.Destroy();
    }
}

TEST_F(SpellsTest, OnlyItsMarkerMakesAHolesRemoverTakeItAway) {
    const Ref<Object> hole = Build("{ layer: Zone, Collider: { radius: 3 }, DestroyBlackHold: { cast: . } }");
    Unit& passer = PlaceDummy(Army::Enemy, ClassType::Warrior, {});
    RunFrames(2);
    EXPECT_TRUE(hole->IsActive());
    // The untagged passer leaves first, so the tagged object is the only thing left that can set
    // off the remover.
    passer.Vanish();
    Build("{ layer: Enemy, tag: DestroyBlackHole, Collider: { radius: 1 } }");
    // The hole may be destroyed or merely deactivated; the Ref is tested first because a destroyed
    // object must not be dereferenced.
    EXPECT_TRUE(RunUntil(0.1f, [&] { return !hole || !hole->IsActive(); }));
}

TEST_F(SpellsTest, AFrozenUnitDoesNothingUntilItThaws) {
    Unit& enemy = Place(Army::Enemy, ClassType::Warrior, {8, -2});
    const Unit& ours = PlaceDummy(Army::Player, ClassType::Knight, {4, -2});
    RunSeconds(0.3f);
    enemy.SetFrozen(true);
    RunSeconds(3);
    EXPECT_EQ(DamageTaken(ours), 0);
    enemy.SetFrozen(false);
    EXPECT_TRUE(RunUntil(1, [&] { return DamageTaken(ours) > 0; }));
}

TEST_F(SpellsTest, AnImmortalTowerTakesNothingAndDealsMore) {
    HomeBase& tower = *Manager().statue;
    tower.SetImmortal(true);
    Kill(tower);
    EXPECT_EQ(DamageTaken(tower), 0);
    for (const float x : {-48.f, -62.f}) {
        Unit& enemy = PlaceDummy(Army::Enemy, ClassType::Warrior, {x, -2});
        ASSERT_TRUE(RunUntil(5, [&] { return DamageTaken(enemy) > 0; }));
        EXPECT_NEAR(DamageTaken(enemy),
                    tower.Stats().damage * Manager().SpellEffect(SpellType::ImmortalHomeBase), 0.1);
        // Clears the field so that the tower's next hit has to land on the dummy at the second
        // position.
        enemy.Vanish();
    }
}

}  // namespace
}  // namespace tusk
