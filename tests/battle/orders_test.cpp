// Every fighting class of both armies, on its own, against the three orders.

#include "battle/battle_test.h"

namespace tusk {
namespace {

// Each test runs once for each pair of army and class. Positions are multiplied by forward where
// they are compared, so that negative means the army's own half for either side.
class OrdersTest : public BattleTest, public testing::WithParamInterface<std::tuple<Army, ClassType>> {
protected:
    OrdersTest() {
        OpenField();
        // Keeps a tower from falling during the long runs, which would end the battle.
        for (const Army side : kArmies) MakeSturdy(Manager().TowerOf(side));
    }

    Unit& Muster(Vec2 position) const {
        Unit& unit = Place(army, classType, position);
        MakeSturdy(unit);
        return unit;
    }

    static bool StandsAtPost(const Unit& unit) {
        // The offset is not mirrored: for either army the post must lie 0 to 10 below the pivot in
        // x.
        const float behindPivot = Manager().PivotOf(unit.army).x - unit.moveTarget.x;
        return unit.state == State::Idle && !unit.move && behindPivot >= 0 && behindPivot <= 10;
    }

    const Army army = std::get<Army>(GetParam());
    const ClassType classType = std::get<ClassType>(GetParam());
    // Depends on army, so it has to be declared after it: members are initialised in order of
    // declaration.
    const float forward = SideOf(army).forward;
};

TEST_P(OrdersTest, ItDefendsAttacksRetreatsAndComesBack) {
    const Unit& unit = Muster(Ahead(army, -80));
    GiveOrder(army, Status::Defender);
    ASSERT_TRUE(RunUntil(30, [&] { return StandsAtPost(unit); })) << NameOf(unit.state);

    GiveOrder(army, Status::Attack);
    const HomeBase& tower = Manager().TowerOf(Opposite(army));
    ASSERT_TRUE(RunUntil(60, [&] { return unit.checkAttack && unit.enemyTarget.Get() == &tower; }));
    // On the attack the enemy's units are mirrored and the player's are not; the retreat below
    // must turn both around.
    EXPECT_EQ(unit.GetObject().mirrored, army == Army::Enemy);
    EXPECT_TRUE(RunUntil(20, [&] { return DamageTaken(tower) > 0; }));
    EXPECT_LT(unit.Position().x * forward, 70);

    GiveOrder(army, Status::GoHome);
    RunSeconds(1);
    EXPECT_EQ(unit.GetObject().mirrored, army == Army::Player);
    ASSERT_TRUE(RunUntil(60, [&] {
        // The commander thinks again whenever a summon falls.
        if (unit.Order() != Status::GoHome) GiveOrder(army, Status::GoHome);
        return unit.Position().x * forward < -85;
    }));
    EXPECT_EQ(unit.state, State::HomeBase);

    GiveOrder(army, Status::Defender);
    EXPECT_TRUE(RunUntil(40, [&] { return StandsAtPost(unit); })) << NameOf(unit.state);
}

TEST_P(OrdersTest, AtItsPostItKillsWhoeverComesAndGoesBack) {
    const Unit& unit = Muster(Manager().PivotOf(army));
    GiveOrder(army, Status::Defender);
    ASSERT_TRUE(RunUntil(15, [&] { return StandsAtPost(unit); }));

    // The player's order stays what it is; an intruder that is switched off heeds none.
    const Status order = Commander().statusEnemy;
    Commander().statusEnemy = Status::Init;
    Unit& intruder = PlaceDummy(Opposite(army), ClassType::Knight, unit.Position() + Vec2(12 * forward, -1));
    Commander().statusEnemy = order;
    // Low hit points and no knock-back keep the fight short, whichever class is doing the hitting.
    intruder.characterStats->currentHp = 200;
    intruder.canKnockBack = false;
    EXPECT_TRUE(RunUntil(40, [&] { return intruder.isDead; }));
    EXPECT_TRUE(RunUntil(20, [&] { return StandsAtPost(unit); })) << NameOf(unit.state);
}

TEST_P(OrdersTest, OnePlacedDuringARetreatJoinsTheNextAttack) {
    GiveOrder(army, Status::GoHome);
    const Unit& unit = Muster(Ahead(army, -86));
    RunSeconds(5);
    EXPECT_LE(unit.Position().x * forward, -85);
    GiveOrder(army, Status::Attack);
    EXPECT_TRUE(RunUntil(30, [&] { return unit.Position().x * forward > -20; }));
}

TEST_P(OrdersTest, DeathIsFinalAndTheNextLifeStartsAsNew) {
    Unit& rival = PlaceDummy(Opposite(army), ClassType::Giant, Ahead(army, 8));
    Unit& unit = Muster({0, -2});
    GiveOrder(army, Status::Attack);
    RunSeconds(4);
    // Marks are put on the unit on purpose, and a rival aims at it, so that the checks on the next
    // life can show that nothing is carried over.
    unit.isHaveWarriorSpell = unit.checkSkillMage = true;
    unit.SetFrozen(true);
    rival.enemyTarget = &unit;
    const ActorRef firstLife = &unit;
    const int kills = screen->kills[classType];

    Kill(unit);
    // The second kill must not count again, and neither a throw, a change of state nor an order
    // may wake the dead unit.
    Kill(unit);
    if (unit.CanBeKnockedBack()) unit.KnockBack();
    unit.ChangeState(State::KnockBack);
    for (const Status order : {Status::Defender, Status::GoHome}) GiveOrder(army, order);
    EXPECT_EQ(screen->kills[classType], kills + 1);
    // The body stays for about 3 seconds: still active at 2.9, gone at 3.1.
    EXPECT_FALSE(RunUntil(2.9f, [&] { return unit.state != State::Die || !unit.GetObject().IsActive(); }));
    RunSeconds(0.2f);
    ASSERT_FALSE(unit.GetObject().IsActive());

    // The same object must be handed out again, or the checks below would prove nothing.
    ASSERT_EQ(&Muster(Ahead(army, -86)), &unit);
    // Both references were set to an object that is in use again, so they must tell one life from
    // the next.
    EXPECT_FALSE(firstLife || rival.enemyTarget);
    EXPECT_FALSE(unit.isDead || unit.isImmortal || unit.isKnockBack || unit.isHaveWarriorSpell ||
                 unit.checkSkillMage);
    EXPECT_EQ(unit.GetObject().opacity, 1);
    GiveOrder(army, Status::Attack);
    RunSeconds(8);
    // Getting from -86 past -70 also shows that the freeze is gone.
    EXPECT_GT(unit.Position().x * forward, -70);
}

INSTANTIATE_TEST_SUITE_P(, OrdersTest,
                         testing::Combine(testing::Values(Army::Player, Army::Enemy),
                                          testing::Values(ClassType::Warrior, ClassType::Ranger,
                                                          ClassType::Knight, ClassType::Mage,
                                                          ClassType::Giant, ClassType::SkeletonBoss,
                                                          ClassType::RangerBoss, ClassType::MageBoss)),
                         [](const auto& test) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, hence the two names joined.
                             return std::string(NameOf(std::get<Army>(test.param)))
                                 .append(NameOf(std::get<ClassType>(test.param)));
                         });

}  // namespace
}  // namespace tusk
