/*
 * Plays the spell board of a running battle by tapping it as a player would, then judges each
 * spell by charges, unit health, gold and what is on screen. The fixture stocks the spells, starts
 * a battle and opens the board, so a test can cast at once. Units are put on the field directly,
 * and a test places its targets before it casts. Expected cooldowns, healing and bonus gold are
 * read from the spell data, so a change of balance moves the expectations with it.
 */
#include "battle/battle_field.h"
#include "battle/spells/rain_arrow.h"
#include "engine/draw/view.h"
#include "hud/hud_test.h"
#include "hud/spells/ui_spell_manager.h"

namespace tusk {
namespace {

class SpellBarTest : public HudTest {
protected:
    // Two charges let a test tell a spent cast, which leaves 1, from a refused one, which leaves
    // 2.
    SpellBarTest() {
        for (int type = 0; type < kSpellCount; ++type)
            GameSave::Spell(static_cast<SpellType>(type)).Charges = 2;
        StartQuietBattle();
        Tap("UiInGameManager.spellBoardBtn");
    }

    void Cast(SpellType type) { driver.Tap(UiSpellManager::Instance().ButtonOf(type).GetObject()); }
    static int Charges(SpellType type) { return GameSave::Spell(type).Charges; }
    static const SpellData& Data(SpellType type) { return *Manager().spellSupport.GetSpellDataByType(type); }

    static Unit& Friend(ClassType type) { return PlacePlayerUnit(type, Recruit::Bonus); }
    static Unit& Foe(ClassType type) { return EnemyAIController::Instance().CreateEnemy(type, {}, {20, -2}); }
    // A share of the maximum, which can exceed 1 because GiantHealing heals past a full bar.
    static float Health(const CharacterMain& actor) {
        return actor.characterStats->currentHp / actor.characterStats->maxHp;
    }
    // Writes the hit points directly, so neither TakeDame nor a healing spell has a part in the
    // starting state.
    static void SetHealth(const Unit& unit, float share) {
        unit.characterStats->currentHp = share * unit.characterStats->maxHp;
    }
};

TEST_F(SpellBarTest, ACastSpendsOneChargeAndCoolsDownInFrames) {
    const SpellType spell = SpellType::TeamHealing;
    // The game's speed is switched first, so a cooldown that followed it would miss the frame
    // count expected below.
    Tap("UiInGameManager.timeSpeedGame");
    Cast(spell);
    const std::int64_t castAt = Time().frame;
    // This tap falls within the cooldown and must be refused: the charges go from 2 to 1, not to
    // 0.
    Cast(spell);
    EXPECT_EQ(Charges(spell), 1);
    EXPECT_EQ(Says("SpellButton[6].amountTxt"), "1");

    Tap("UiInGameManager.classBoardBtn");
    driver.Until("the cooldown", [] { return UiSpellManager::Instance().CanCast(spell); });
    // A unit of cooldown is 100 frames: a cooldown of 10 would have to end after 997 to 1003
    // frames.
    EXPECT_NEAR(Time().frame - castAt, Data(spell).cooldown * 100, 3);

    Tap("UiInGameManager.spellBoardBtn");
    // The cooldown is over by now, so the empty stock alone has to refuse the cast, and a refused
    // cast may start no countdown.
    GameSave::Spell(spell).Charges = 0;
    Cast(spell);
    EXPECT_FALSE(Shows("SpellButton[6].sliderCountdown"));
}

TEST_F(SpellBarTest, HoldingExplainsAndDraggingScrollsWithoutCasting) {
    const Vec2 card = driver.Reach(driver.Find("SpellButton[2]"));
    driver.Press(card);
    driver.Wait(1);
    EXPECT_TRUE(
        Says("UiSpellManager.descriptionSpellPopup").ends_with(Data(SpellType::RainArrow).description));
    driver.Release();
    // The drag starts on the RainArrow card itself, so if it were taken for a tap a charge would
    // be gone.
    driver.Drag(card, {-300, 0});
    EXPECT_FALSE(Shows("SpellButton[0]"));
    EXPECT_FALSE(Shows("UiSpellManager.descriptionSpellPopup"));
    EXPECT_EQ(Charges(SpellType::RainArrow), 2);
}

TEST_F(SpellBarTest, BuffsReachOnlyTheirClassAndEndOnRealTime) {
    struct Case {
        SpellType spell;
        ClassType target;
        bool ActorLife::*flag;
        Ref<Object> Unit::*glow;
    };
    for (const Case& buff :
         {Case{SpellType::DoubleExploitSpeed, Miner, &Unit::isHaveMinerSpell, &Unit::minerSpellEff},
          Case{SpellType::DoubleWarriorCriticalRate, Warrior, &Unit::isHaveWarriorSpell,
               &Unit::warriorSpellEff},
          Case{SpellType::IncreaseKnightBlockDamage, Knight, &Unit::isHaveKnightSpell,
               &Unit::knightSpellEff}}) {
        SCOPED_TRACE(NameOf(buff.spell));
        const Unit& unit = Friend(buff.target);
        const Unit& bystander = Friend(Ranger);
        Cast(buff.spell);
        EXPECT_TRUE(unit.*buff.flag && (unit.*buff.glow)->IsActive());
        EXPECT_FALSE(bystander.*buff.flag);
        // The buff has to run out while the game is paused, which it could not do if it were timed
        // by game time. The resume at the end of the round lets the next buff be cast.
        Tap("UiInGameManager.pauseBtn");
        driver.Wait(Data(buff.spell).activeTime);
        EXPECT_FALSE(unit.*buff.flag || (unit.*buff.glow)->IsActive());
        Tap("UIPauseGame.resumeBtn");
    }
}

TEST_F(SpellBarTest, TheTeamsHealingIsCappedAndTheGiantsIsNot) {
    const Unit& scratched = Friend(Warrior);
    const Unit& giant = Friend(Giant);
    // At 0.9 an effect of 0.1 or more would overshoot and must stop at 1, while the giant at 0.25
    // has room to show the whole effect.
    SetHealth(scratched, 0.9f);
    SetHealth(giant, 0.25f);
    Cast(SpellType::TeamHealing);
    EXPECT_FLOAT_EQ(Health(scratched), 1);
    EXPECT_FLOAT_EQ(Health(giant), 0.25f + Data(SpellType::TeamHealing).effect);
    EXPECT_TRUE(Shows("UiSpellManager.effectHeal"));

    SetHealth(giant, 1);
    const SpellData& vigor = Data(SpellType::GiantHealing);
    Cast(vigor.spellType);
    driver.Wait(vigor.activeTime + 5);
    // The effect is healed per second: 0.1 over 10 seconds would end near 2. The tolerance
    // forgives about one second's worth of healing.
    EXPECT_NEAR(Health(giant), 1 + vigor.effect * vigor.activeTime, vigor.effect * 1.01);
    EXPECT_FALSE(Shows("UiSpellManager.effectHeal"));
}

TEST_F(SpellBarTest, CursesSpareMinersAndBosses) {
    const Unit& victim = Foe(Knight);
    // They are created at the same position as the victim, so distance cannot be what spares them.
    const std::array spared{&Foe(Miner), &Foe(SkeletonBoss)};
    Cast(SpellType::EnemyBleed);
    Cast(SpellType::FreezeEnemy);
    EXPECT_FLOAT_EQ(Health(victim), 1 - Data(SpellType::EnemyBleed).effect);
    EXPECT_FALSE(victim.IsEnabled());
    for (const Unit* unit : spared) EXPECT_TRUE(Health(*unit) == 1 && unit->IsEnabled());
    driver.Wait(Data(SpellType::FreezeEnemy).activeTime + 0.1f);
    EXPECT_TRUE(victim.IsEnabled());
}

TEST_F(SpellBarTest, TheRainHurtsAndTheBlackHoleSwallows) {
    Cast(SpellType::BlackHold);
    EXPECT_EQ(Charges(SpellType::BlackHold), 2) << "there is nobody to swallow";

    const Unit& victim = Foe(Giant);
    Cast(SpellType::RainArrow);
    driver.Wait(1.5f);
    EXPECT_LT(Health(victim), 1);
    Cast(SpellType::BlackHold);
    // Read before the wait, while the victim is still on the field.
    const Vec2 spot = victim.Position();
    driver.Wait(4);
    EXPECT_TRUE(Books().listEnemyUnit.empty());
    EXPECT_TRUE(Camera::Main()->VisibleRect().Contains(spot)) << "it opened out of sight";
}

// Its circle is about as wide as the view, so the view must be on it for the player to see it land.
TEST_F(SpellBarTest, TheRainIsSeenWhereverTheViewWas) {
    for (const float lookingAt : {-100.f, 0.f, 100.f}) {
        const float spot = Manager().field->tranFormRainArrow->WorldPosition().x;
        // Three rounds would use up more than the fixture's two charges.
        GameSave::Spell(SpellType::RainArrow).Charges = 1;
        FieldView().LookAt(lookingAt);
        driver.Wait(1);
        Cast(SpellType::RainArrow);
        driver.Wait(0.5f);
        const Rect view = Camera::Main()->VisibleRect();
        // The overlap of two intervals, negative when they are apart. With a radius of 8, a view
        // from 0 to 20 and a spot at 10 give 18 - 2 = 16, the whole circle; a spot at 100 gives 20
        // - 92 = -72.
        const float seen =
            std::min(view.max.x, spot + RainArrow::kRadius) - std::max(view.min.x, spot - RainArrow::kRadius);
        EXPECT_GT(seen, 0.95f * std::min(view.Size().x, 2 * RainArrow::kRadius)) << "from " << lookingAt;
        StartQuietBattle();
        Tap("UiInGameManager.spellBoardBtn");
    }
}

TEST_F(SpellBarTest, TheTowerIsSafeForAWhile) {
    auto& tower = *Manager().statue;
    Cast(SpellType::ImmortalHomeBase);
    tower.TakeDame(100, nullptr);
    EXPECT_EQ(Health(tower), 1);
    driver.Wait(Data(SpellType::ImmortalHomeBase).activeTime + 0.1f);
    tower.TakeDame(100, nullptr);
    // Gives the gauge time to follow the damage before its value is compared.
    driver.Wait(0.1f);
    EXPECT_LT(Health(tower), 1);
    EXPECT_EQ(driver.Find("TowerGauges.playerBar").Get<Bar>()->Value(), Health(tower));
}

TEST_F(SpellBarTest, BonusGoldArrivesEvenDuringAPause) {
    Cast(SpellType::BonusGold);
    Tap("UiInGameManager.pauseBtn");
    // Counted once the pause has begun, so that ordinary income cannot blur the sum. The bonus
    // must land between 2 and 2.4 seconds.
    const int before = Gold();
    driver.Wait(2);
    EXPECT_EQ(Gold(), before);
    driver.Wait(0.4f);
    EXPECT_EQ(Gold(), before + Data(SpellType::BonusGold).effect);
    EXPECT_FALSE(Shows("UiSpellManager.BonusGoldEffect"));
}

TEST_F(SpellBarTest, BossesComeWhateverTheCap) {
    Books().totalSpawnValuePlayer = kArmyCap;
    for (const SpellType spell : {SpellType::SkeletonBoss, SpellType::RangerBoss, SpellType::MageBoss})
        Cast(spell);
    for (const ClassType boss : {SkeletonBoss, RangerBoss, MageBoss}) EXPECT_EQ(Fielded(boss), 1);
}

TEST_F(SpellBarTest, NoSpellOutlivesItsBattle) {
    // Both armies get each trainable class so that spells which need a target find one; the black
    // hole, for one, refuses an empty field.
    for (const ClassType type : kTrainableClasses) {
        Friend(type);
        Foe(type);
    }
    for (int type = 0; type < kSpellCount; ++type) Cast(static_cast<SpellType>(type));
    StartQuietBattle();
    // Bonus gold lands within 2.4 seconds, so after 3 a payment left over from the old battle
    // would show in the sum.
    driver.Wait(3);
    EXPECT_NEAR(Gold(), 503, 1);
    EXPECT_FALSE(Manager().statue->isImmortalHomeBase);
}

}  // namespace
}  // namespace tusk
