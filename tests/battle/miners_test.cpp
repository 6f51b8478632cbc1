/*
 * Checks how miners take a slot at a mine, dig until the bag is full, carry the load home and go
 * on after a retreat, a throw or the end of their mine. Each test hires miners near their own
 * tower and steps the simulation, mostly until a dig clip or a deposit shows progress. Comparing a
 * miner's slot or mine with the manager's lists of mines tells where it works.
 */
#include "battle/battle_test.h"
#include "battle/gold_map.h"
#include "battle/units/miner.h"
#include "battle/view_effects.h"

namespace tusk {
namespace {

class MinersTest : public BattleTest {
protected:
    MinersTest() { OpenField(); }

    static MinerUnit& Hire(Army army) {
        return *Place(army, ClassType::Miner, Ahead(army, -80)).Get<MinerUnit>();
    }
    static bool IsDigging(const MinerUnit& miner) { return miner.spine->IsPlayingAnimation("dig"); }

    /// It digs until its bag holds at least its size.
    static int Load(float bagSize) {
        // Digging goes by whole strokes, so a load can exceed the bag: a bag of 25 with strokes of
        // 10 takes three of them and gives 30.
        const float stroke = Row(ClassType::Miner).damage;
        return static_cast<int>(std::ceil(bagSize / stroke) * stroke);
    }
};

TEST_F(MinersTest, BothSidesCarryGoldHomeButOnlyThePlayersMinesShrink) {
    GameSave::Tech(TechType::MinerBag) = 1;
    const MinerUnit& miner = Hire(Army::Player);
    const MinerUnit& enemy = Hire(Army::Enemy);
    EXPECT_EQ(miner.tranformGold, Manager().createListGold[0]->end);
    EXPECT_EQ(enemy.tranformGold, Manager().createListGoldEnemy[0]->end);

    ASSERT_TRUE(RunUntil(60, [&] { return screen->deposits.size() == 2; }));
    const float bagSize = Row(ClassType::Miner).mineBagSize;
    const int load = Load(bagSize + Manager().technologyData.Bonus(TechType::MinerBag));
    EXPECT_EQ(screen->deposits, std::vector(2, load));
    EXPECT_EQ(world.Find<TextHpInGame>()->healthTxt->text, "+" + std::to_string(load));
    EXPECT_EQ(miner.gold->totalGold, 25000 - 2 * load);
    EXPECT_GT(Commander().gold, 0);
    // The enemy's bag is reckoned without the player's bonus. The remainder is tested because the
    // number of trips made by now is not fixed.
    EXPECT_EQ(static_cast<int>(Commander().gold) % Load(bagSize), 0);
    EXPECT_EQ(enemy.gold->totalGold, 25000);
}

TEST_F(MinersTest, TheSpellAndTheAuraSpeedUpDigging) {
    MinerUnit& miner = Hire(Army::Player);
    miner.isHaveMinerSpell = true;
    Books().CheckClassBuff(0, ClassType::Miner);
    ASSERT_TRUE(RunUntil(10, [&] { return IsDigging(miner); }));
    // The bonuses multiply: 1.1 from the aura and, on top of it, the spell's effect.
    EXPECT_FLOAT_EQ(
        miner.spine->skeleton->timeScale,
        Row(ClassType::Miner).attackSpeed * 1.1f * Manager().SpellEffect(SpellType::DoubleExploitSpeed));
}

TEST_F(MinersTest, ARetreatOfAnyLengthEndsAtTheSameSlotAndWorkGoesOn) {
    for (const Army army : kArmies) {
        const MinerUnit& miner = Hire(army);
        const Ref<Object> slot = miner.tranformGold;
        for (const float seconds : {0.02f, 0.3f, 12.f}) {
            ASSERT_TRUE(RunUntil(20, [&] { return IsDigging(miner) && !miner.move; }));
            GiveOrder(army, Status::GoHome);
            RunSeconds(seconds);
            EXPECT_FALSE(IsDigging(miner));
            // Only the 12 second retreat gets the miner behind the line at 80; the other two are
            // called off on the way.
            EXPECT_EQ(std::abs(miner.Position().x) > 80, seconds > 10);
            GiveOrder(army, Status::Defender);
        }
        EXPECT_TRUE(RunUntil(20, [&] { return IsDigging(miner); }));
        EXPECT_EQ(miner.tranformGold, slot);
    }
}

TEST_F(MinersTest, AThrownMinerGoesBackToWork) {
    MinerUnit& miner = Hire(Army::Player);
    ASSERT_TRUE(RunUntil(10, [&] { return IsDigging(miner); }));
    miner.KnockBack();
    // Two deposits, so that the miner is seen to finish a load and also to come back for another.
    EXPECT_TRUE(RunUntil(30, [&] { return screen->deposits.size() == 2; }));
}

TEST_F(MinersTest, SlotsFillNearestFirstThenAcrossTheFieldAndTheLastMinerWaits) {
    std::vector<MinerUnit*> crew;
    for (int i = 0; i < 21; ++i) crew.push_back(&Hire(Army::Player));
    // Each side has ten slots, so the tenth miner takes the last near one, the eleventh crosses
    // the field and the twenty-first gets none.
    EXPECT_EQ(crew[9]->gold, Manager().createListGold.back());
    EXPECT_EQ(crew[10]->gold, Manager().createListGoldEnemy.front());
    EXPECT_FALSE(crew[20]->gold || Manager().HasFreeMineSlot());

    // The freed slot is not the last mine's, and the dead take none.
    const Ref<Object> slot = crew[2]->tranformGold;
    Kill(*crew[2]);
    crew[2]->KnockBack();
    RunSeconds(2);
    EXPECT_FALSE(crew[2]->gold);
    EXPECT_EQ(crew[20]->tranformGold, slot);
}

TEST_F(MinersTest, AMineShrinksByStagesAndItsMinersMoveOnWhenItIsSpent) {
    const MinerUnit& miner = Hire(Army::Player);
    const Ref<GoldMap> mine = miner.gold;
    // The bounds belong to the lower stage: 20001 still shows stage 3, 20000 already stage 2.
    for (const auto& [left, stage] : {std::pair{20001, 3}, {20000, 2}, {10000, 1}, {5000, 0}, {1, 0}}) {
        mine->Deplete(mine->totalGold - static_cast<float>(left));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(mine->GoldLevel[i]->IsActive(), i == stage) << left;
    }
    // Only 1 gold was left, so the first trip empties the mine: the reference goes blank and the
    // front of the list is then the next mine.
    ASSERT_TRUE(RunUntil(30, [&] { return screen->deposits.size() == 1; }));
    EXPECT_FALSE(mine);
    EXPECT_EQ(miner.gold, Manager().createListGold.front());

    // With every mine gone it simply waits.
    for (const Army army : kArmies) {
        while (!Manager().MinesOf(army).empty()) Manager().MinesOf(army).front()->Deplete(1e6f);
    }
    GiveOrder(Army::Player, Status::Attack);
    // A miner hired when no mine is left must cope with finding no slot.
    Hire(Army::Player);
    RunSeconds(10);
    EXPECT_FALSE(miner.gold || miner.move || IsDigging(miner));
}

}  // namespace
}  // namespace tusk
