/*
 * Turns a spell type into its effect on the battle. Perform finds the type's row in kSpells, plays
 * its sound and hands its function a Cast. That function acts on the units, tower or field that
 * GameManager holds: some spells work at once, others leave a tween or routine behind to finish or
 * undo them. The caller must have checked charges, cooldown and targets first.
 */
#include "hud/spells/spell_book.h"

#include "battle/battle_field.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "battle/spells/black_hole.h"
#include "battle/spells/rain_arrow.h"
#include "battle/units/home_base.h"
#include "engine/draw/view.h"
#include "engine/tween/tween.h"
#include "foundation/pool.h"
#include "hud/battle_hud.h"
#include "meta/common/menu.h"

namespace tusk {
namespace {

constexpr float kRainSeconds = 3;
constexpr float kBonusGoldSeconds = 2.3f;
constexpr float kFlashSeconds = 1;
constexpr float kMarkSeconds = 1.1f;
constexpr float kSoldierHeight = 4.5f;  ///< What the marks are drawn for.
constexpr float kBlackHoleDrop = 5;
constexpr float kBlackHoleReach = 9;

// What a spell function gets. Perform builds it as a temporary, so it is gone once the function
// returns: delayed work must capture what it needs from it, never the Cast itself.
struct Cast {
    const SpellData& spell;
    const SpellStage& stage;
    BattleHud& hud;
};

// Filters a copy, so the battle's own list keeps its units.
DataInGame::Units PlayerUnits(ClassType type) {
    DataInGame::Units units = GameManager::Instance().dataInGame->listPlayerUnit;
    std::erase_if(units, [type](const Ref<Unit>& unit) { return unit->classType != type; });
    return units;
}

/// Miners and bosses shrug curses off.
DataInGame::Units CursableEnemies() {
    DataInGame::Units units = GameManager::Instance().dataInGame->listEnemyUnit;
    std::erase_if(units, [](const Ref<Unit>& unit) {
        return unit->classType == ClassType::Miner || IsBoss(unit->classType);
    });
    return units;
}

/// Switches something on now, and off when the spell ends. The end is the actor's own, so it never
/// reaches the next life of one that has gone back to its pool.
template <class Actor, class Switch>
void WhileItLasts(const Cast& cast, Actor& actor, Switch set) {
    set(actor, true);
    tween::Delay(&actor.GetObject(), cast.spell.activeTime, [&actor, set] { set(actor, false); });
}

void Flash(const std::vector<Ref<Object>>& effects) {
    for (const Ref<Object>& effect : effects) {
        effect->SetActive(true);
        tween::Delay(effect.Get(), kFlashSeconds, [effect] { effect->SetActive(false); });
    }
}

/// Plays an effect on a unit, at the unit's size, and keeps it there as the unit moves.
void Mark(Unit& unit, const Template& effect) {
    // A unit 9 high gets its mark at scale 2, as 9 / 4.5 = 2.
    const float size = unit.Get<Collider>()->WorldShape().bounds.Size().y / kSoldierHeight;
    const Ref<Object> mark = SmartPool::Spawn(effect, unit.Position(), 0, Vec2(size));
    const auto follow = [mark, marked = Ref<Unit>(unit)](float /*progress*/) {
        // If the unit dies or goes away, the mark stays where it last was until its time is up.
        if (marked && !marked->isDead) mark->SetWorldPosition(marked->Position());
    };
    tween::Value(mark.Get(), 0, 1, kMarkSeconds, follow).OnComplete([mark] { SmartPool::Despawn(*mark); });
}

// One body for the Miner, Warrior and Knight spells. The class, the flag and the glow are template
// arguments, so each version has the plain signature that kSpells stores. The units are listed
// once, at the cast: one that joins later gets nothing.
template <ClassType kClass, bool ActorLife::*kFlag, Ref<Object> Unit::*kGlow>
void Empower(const Cast& cast) {
    for (const Ref<Unit>& unit : PlayerUnits(kClass)) {
        WhileItLasts(cast, *unit, [](Unit& empowered, bool on) {
            empowered.*kFlag = on;
            // The flag follows the spell alone, but the glow is optional and is not lit on a dead
            // unit.
            if (const Ref<Object>& glow = empowered.*kGlow) glow->SetActive(on && !empowered.isDead);
        });
    }
}

/// Sends the view to what a spell does around x, unless that is all in sight already. Nobody should pay
/// for a spell and not see it.
void Watch(float x, float reach) {
    // The far edge of the spell must lie within half the view. With the camera at 10 and a view 20
    // wide, a spell at 14 with reach 5 needs 4 + 5 = 9 of the 10 and the view stays; at 16 it
    // needs 11 and the view moves.
    const Camera& camera = *Camera::Main();
    if (std::abs(x - camera.GetObject().WorldPosition().x) + reach > camera.VisibleRect().Size().x / 2)
        FieldView().LookAt(x);
}

// It falls on its own spot of the field, wherever the fight is.
void RainArrows(const Cast& cast) {
    const Vec2 spot = GameManager::Instance().field->tranFormRainArrow->WorldPosition();
    const Ref<Object> volley = SmartPool::Spawn(cast.spell.prefabEffect, spot);
    RainArrow& rain = *volley->GetInChildren<RainArrow>();
    rain.Init();
    rain.PlayRainArrow();
    // The volley's life is this fixed time, not the spell's activeTime.
    tween::Delay(volley.Get(), kRainSeconds, [volley] { SmartPool::Despawn(*volley); });
    Watch(spot.x, RainArrow::kRadius);
}

// Unlike the team's healing, this may take a Giant above its full health.
Routine HealPerSecond(ActorRef giant, Ref<Object> glow, float share) {
    // The loop has no count of its own. It looks at the glow after each second's wait, and stops
    // once HealGiants has switched that off, or when the giant is dead or gone. The first healing
    // comes a second after the cast: with a share of 0.05, a giant of 200 gets 10 each time.
    while (true) {
        co_await WaitSeconds(1);
        if (!giant || giant->isDead || !glow->IsActiveSelf()) co_return;
        giant->characterStats->ChangeHealth(true, share * giant->characterStats->maxHp);
        giant->RefreshHealthBar();
    }
}

void HealGiants(const Cast& cast) {
    for (const Ref<Unit>& giant : PlayerUnits(ClassType::Giant)) {
        // The glow is also the stop signal for the routine below, so whatever switches it off ends
        // the healing.
        WhileItLasts(cast, *giant, [](Unit& healed, bool on) { healed.giantSpellEff->SetActive(on); });
        cast.hud.StartRoutine(HealPerSecond(giant.Get(), giant->giantSpellEff, cast.spell.effect));
    }
}

void ShieldTower(const Cast& cast) {
    WhileItLasts(cast, *GameManager::Instance().statue,
                 [](HomeBase& tower, bool on) { tower.SetImmortal(on); });
}

void HealTeam(const Cast& cast) {
    const GameManager& manager = GameManager::Instance();
    for (const Ref<Unit>& unit : manager.dataInGame->listPlayerUnit) {
        CharacterStats& stats = *unit->characterStats;
        // The test also protects a Giant above its full health: without it, min would cut one at
        // 120 of 100 back to 100. Units at full health still get the mark.
        if (stats.currentHp < stats.maxHp) {
            const float healed = cast.spell.effect * stats.maxHp;
            stats.currentHp = std::min(stats.currentHp + healed, stats.maxHp);
            manager.ShowHpInGame(unit->Position(), false, healed, 0);
        }
        unit->RefreshHealthBar();
        Mark(*unit, cast.stage.healMark);
    }
    Flash(cast.stage.effectHeal);
}

// The effect takes itself off as the crystals reach the counter.
void GrantGold(const Cast& cast) {
    cast.stage.BonusGoldEffect->SetActive(true);
    // The amount is rounded and copied at the cast, as the Cast is gone by the time it is added.
    tween::Delay(&cast.hud, kBonusGoldSeconds,
                 [&hud = cast.hud, gold = RoundToInt(cast.spell.effect)] { hud.AddGold(gold); });
}

void BleedEnemies(const Cast& cast) {
    for (const Ref<Unit>& unit : CursableEnemies()) {
        // The share is of current health, so equal casts take less each time: at 0.25, 200 loses
        // 50, then 150 loses 37.5. It is worked out before ChangeHealth, so that the number shown
        // matches the loss.
        const float loss = unit->characterStats->currentHp * cast.spell.effect;
        unit->characterStats->ChangeHealth(false, loss);
        GameManager::Instance().ShowHpInGame(unit->Position(), true, loss, 0);
        unit->RefreshHealthBar();
        Mark(*unit, cast.stage.bleedMark);
    }
    Flash(cast.stage.effectDownHpEnemy);
}

void FreezeEnemies(const Cast& cast) {
    for (const Ref<Unit>& unit : CursableEnemies()) {
        WhileItLasts(cast, *unit, [](Unit& frozen, bool on) { frozen.SetFrozen(on); });
    }
}

// It opens under the nearest enemy, wherever that is.
void OpenBlackHole(const Cast& cast) {
    const Vec2 spot = Camera::Main()->GetObject().WorldPosition() - Vec2{0, kBlackHoleDrop};
    SmartPool::Spawn(cast.spell.prefabEffect, spot)->Get<BlackHold>()->Init();

    // There must be an enemy, as min has no result for an empty list; CanCast refuses the spell
    // without one. The one with the smallest x counts as nearest.
    const DataInGame::Units& enemies = GameManager::Instance().dataInGame->listEnemyUnit;
    Watch(std::ranges::min(enemies, {}, [](auto& unit) { return unit->Position().x; })->Position().x,
          kBlackHoleReach);
}

// The parameter is unused, but keeps the signature that Spell::apply asks for.
template <ClassType kBoss>
void Summon(const Cast& /*cast*/) {
    PlacePlayerUnit(kBoss, Recruit::Bonus);
}

// One row of the table. The sound is a pointer to a member, so the table can be constexpr without
// a MusicDB at hand.
struct Spell {
    std::string_view reportedName;
    Sound MusicDB::*sound;
    void (*apply)(const Cast& cast);
};

/// In the order of SpellType.
constexpr std::array<Spell, kSpellCount> kSpells{{
    {"DoubleExploitSpeed", &MusicDB::x2exploid,
     Empower<ClassType::Miner, &ActorLife::isHaveMinerSpell, &Unit::minerSpellEff>},
    {"DoubleWarriorCriticalRate", &MusicDB::DoubleWarriorCriticalRate,
     Empower<ClassType::Warrior, &ActorLife::isHaveWarriorSpell, &Unit::warriorSpellEff>},
    {"RainArrow", &MusicDB::rainArrow, RainArrows},
    {"IncreaseKnightBlockDamage", &MusicDB::IncreaseKnightBlockDamage,
     Empower<ClassType::Knight, &ActorLife::isHaveKnightSpell, &Unit::knightSpellEff>},
    {"GiantHeal", &MusicDB::GiantHeal, HealGiants},
    {"ImmortalHomeBase", &MusicDB::ImmortalHomeBase, ShieldTower},
    {"TeamHealing", &MusicDB::teamHeal, HealTeam},
    {"BonusGold", &MusicDB::goldBonus, GrantGold},
    {"EnemyBleed", &MusicDB::enemyBleed, BleedEnemies},
    {"FreezeEnemy", &MusicDB::Freeze, FreezeEnemies},
    {"BlackHold", &MusicDB::Blackhold, OpenBlackHole},
    {"SkeletonBoss", &MusicDB::buyAgent, Summon<ClassType::SkeletonBoss>},
    {"RangerBoss", &MusicDB::buyAgent, Summon<ClassType::RangerBoss>},
    {"MageBoss", &MusicDB::buyAgent, Summon<ClassType::MageBoss>},
}};

// The enum's value is the index, so a row out of place gives a spell another's name, sound and
// effect. A value past the end throws.
const Spell& SpellOf(SpellType type) {
    return kSpells.at(static_cast<size_t>(type));
}

}  // namespace

// Called from the spell bar's Describe, so these names join the bar's own fields.
void SpellStage::Describe(Fields& fields) {
    fields("BonusGoldEffect", BonusGoldEffect);
    fields("effectHeal", effectHeal)("effectDownHpEnemy", effectDownHpEnemy);
    fields("healMark", healMark)("bleedMark", bleedMark);
}

void SpellStage::Perform(SpellType type, BattleHud& hud) const {
    PlaySound(SpellOf(type).sound);
    SpellOf(type).apply({*GameManager::Instance().spellSupport.GetSpellDataByType(type), *this, hud});
}

// The name is a string literal in the table, so the view stays valid.
std::string_view ReportedName(SpellType type) {
    return SpellOf(type).reportedName;
}

}  // namespace tusk
