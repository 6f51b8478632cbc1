/*
 * Checks the figures a unit fights with against formulas rebuilt here from the same tables: base
 * row, level, rarity, auras, technologies and talent cards. Saved progress is written before the
 * field opens and units are placed, since units take their stats from it. Hits are rolled at
 * random, so damage is sampled: PlainDamage finds the ordinary hit and CriticalsIn1000 counts the
 * rolls above it.
 */
#include "battle/battle_test.h"
#include "engine/ui/bar.h"

namespace tusk {
namespace {

class StatsTest : public BattleTest {
protected:
    /// The damage of a hit that is not critical.
    static float PlainDamage(const CharacterMain& actor) {
        // Critical hits are larger, so the least of 50 rolls is the plain one unless all 50 are
        // critical. That holds only while the rate stays well below one.
        float least = INFINITY;
        for (int roll = 0; roll < 50; ++roll) least = std::min(least, actor.characterStats->CurrentDamage());
        return least;
    }

    // Depends on ordinary rolls being exactly equal: with any spread in them, plain hits above the
    // least would be counted as critical.
    static int CriticalsIn1000(const CharacterMain& actor) {
        const float plain = PlainDamage(actor);
        int count = 0;
        for (int roll = 0; roll < 1000; ++roll) count += actor.characterStats->CurrentDamage() > plain;
        return count;
    }

    static float Aura(ClassType type) { return Manager().classBuffData.GetClassBuffByType(type)->multiplier; }
    // Switches a class's aura on directly, without fielding the number of units it normally takes.
    static void LightAura(ClassType type) { Books().CheckClassBuff(0, type); }
};

TEST_F(StatsTest, APlayerUnitHasItsLevelRarityAuraTechnologyAndTalents) {
    GameSave::Class(ClassType::Giant).Level = 12;
    // Card 0 is equipped twice, cards 1 and 3 once each, and 99 adds nothing to the expected sums.
    // This is where the weights in the bonus formula below come from.
    GameSave::Class(ClassType::Giant).UpgradeEquipped.Set({0, 0, 1, 3, 99});
    for (const TechType type : {TechType::Health, TechType::Attack, TechType::AttackSpeed})
        GameSave::Tech(type) = 4;
    OpenField();
    LightAura(ClassType::Knight);
    const Unit& giant = Place(Army::Player, ClassType::Giant, {});

    const BaseStats& row = Row(ClassType::Giant);
    const ClassData& level = *Manager().characterUpgradeData.AtLevel(ClassType::Giant, 12);
    const auto& cards = Manager().characterBonusData.GetCharacterBonusDataByType(ClassType::Giant)->bonusData;
    const float rarity = Manager().rarityData.GetRarityDataByType(giant.rarityType)->rarityBuff;
    // Technology and cards are summed into one factor, while level, rarity and aura multiply. A
    // technology of 0.1 with cards worth 0.2 together gives 1.3, not 1.32.
    const auto bonus = [&](TechType technology, float BonusData::*talent) {
        return 1 + Manager().technologyData.Bonus(technology) + 2 * cards[0].*talent + cards[1].*talent +
               cards[3].*talent;
    };
    EXPECT_NEAR(giant.characterStats->maxHp,
                row.baseHp * level.hpUpMulti * rarity * (1 + Aura(ClassType::Knight)) *
                    bonus(TechType::Health, &BonusData::bonusHp),
                0.1);
    EXPECT_NEAR(PlainDamage(giant),
                row.damage * level.atkUpMulti * rarity * bonus(TechType::Attack, &BonusData::bonusAtk), 0.01);
    EXPECT_NEAR(giant.characterStats->CurrentAtkSpeed(),
                row.attackSpeed * bonus(TechType::AttackSpeed, &BonusData::bonusAs), 1e-4);
    // The expected speed takes only card 3's bonus and no technology, level or rarity.
    EXPECT_NEAR(giant.speed, row.moveSpeed * (1 + cards[3].bonusMs), 1e-4);
}

TEST_F(StatsTest, AnEnemyHasOnlyItsScalesButFeelsThePlayersAurasAndBlock) {
    // Level 30 and the Health technology belong to the player; the enemy's health below must come
    // out as if neither were saved.
    GameSave::Class(ClassType::Warrior).Level = 30;
    GameSave::Tech(TechType::Health) = 10;
    GameSave::Tech(TechType::DamageBlock) = 10;
    OpenField();
    LightAura(ClassType::Knight);
    // The scales are for health, damage and attack speed, in that order.
    Unit& enemy = Commander().CreateEnemy(ClassType::Warrior, {2, 1.5f, 3}, {});
    const BaseStats& row = Row(ClassType::Warrior);
    EXPECT_FLOAT_EQ(enemy.characterStats->maxHp, 2 * row.baseHp);
    EXPECT_FLOAT_EQ(PlainDamage(enemy), 1.5f * row.damage);

    LightAura(ClassType::Warrior);
    LightAura(ClassType::Ranger);
    // The Warrior aura is added to the damage scale, but the Ranger aura multiplies the attack
    // speed. With auras of 0.2 the factors would be 1.7 and 3.6.
    EXPECT_FLOAT_EQ(PlainDamage(enemy), row.damage * (1.5f + Aura(ClassType::Warrior)));
    EXPECT_FLOAT_EQ(enemy.characterStats->CurrentAtkSpeed(),
                    3 * row.attackSpeed * (1 + Aura(ClassType::Ranger)));

    EXPECT_FALSE(enemy.slider->GetObject().IsActive());
    enemy.TakeDame(100);
    EXPECT_FLOAT_EQ(DamageTaken(enemy), 100 * (1 - Manager().technologyData.Bonus(TechType::DamageBlock)));
    EXPECT_TRUE(enemy.slider->GetObject().IsActive());
    EXPECT_EQ(enemy.slider->Value(), enemy.characterStats->currentHp);
}

TEST_F(StatsTest, BossesGrowWithTheLevelAndSummonsAreLesserWarriors) {
    OpenField(10);
    EXPECT_FLOAT_EQ(PlainDamage(Place(Army::Player, ClassType::RangerBoss, {})),
                    2.5f * Row(ClassType::RangerBoss).damage);

    Place(Army::Player, ClassType::Mage, {});
    // Three units means the boss, the mage and the mage's first summon, which is the last in the
    // list.
    ASSERT_TRUE(RunUntil(3, [] { return Books().listPlayerUnit.size() == 3; }));
    const Unit& summon = *Books().listPlayerUnit.back();
    const BaseStats& row = Row(ClassType::Warrior);
    EXPECT_FLOAT_EQ(summon.characterStats->maxHp, 0.8f * row.baseHp);
    EXPECT_FLOAT_EQ(PlainDamage(summon), 0.6f * row.damage);
    EXPECT_FLOAT_EQ(summon.speed, 1.1f * row.moveSpeed);
    // Unlike the other three figures, a summon's attack speed is a fixed number, not a share of
    // the Warrior row.
    EXPECT_FLOAT_EQ(summon.characterStats->CurrentAtkSpeed(), 1.3f);
}

TEST_F(StatsTest, TheSpellAndTheGiantsAuraRaiseTheCriticalRate) {
    OpenField();
    Unit& warrior = Place(Army::Player, ClassType::Warrior, {});
    const float base = Row(ClassType::Warrior).criticalRate;
    // The spread of such a count is at most about 16 (the root of 1000 × 0.25), so a margin of 50
    // is over three deviations and chance failures are rare.
    EXPECT_NEAR(CriticalsIn1000(warrior), 1000 * base, 50);
    LightAura(ClassType::Giant);
    warrior.isHaveWarriorSpell = true;
    const float spell = Manager().SpellEffect(SpellType::DoubleWarriorCriticalRate);
    EXPECT_NEAR(CriticalsIn1000(warrior), 1000 * (base + Aura(ClassType::Giant) + spell), 50);
}

TEST_F(StatsTest, AnAuraFollowsTheLivingAndIgnoresSummons) {
    OpenField();
    Place(Army::Player, ClassType::Mage, {});
    // Leaves the mage time to summon, so that a summoned warrior is there to be ignored by the
    // count.
    RunSeconds(2);
    // Starting at 1 places one warrior fewer than the aura needs: for an activation of 3, two. The
    // next one placed must tip it.
    for (int i = 1; i < Manager().classBuffData.GetClassBuffByType(ClassType::Warrior)->activation; ++i) {
        Place(Army::Player, ClassType::Warrior, {});
    }
    EXPECT_FALSE(Books().HasBuff(ClassType::Warrior));
    Unit& last = Place(Army::Player, ClassType::Warrior, {});
    EXPECT_TRUE(Books().HasBuff(ClassType::Warrior) && screen->auras.contains(ClassType::Warrior));
    Kill(last);
    // Both must be off: the rule in Books and the aura shown on screen.
    EXPECT_FALSE(Books().HasBuff(ClassType::Warrior) || screen->auras.contains(ClassType::Warrior));
}

}  // namespace
}  // namespace tusk
