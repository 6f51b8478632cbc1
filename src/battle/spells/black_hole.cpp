/*
 * Opens black holes and decides what they do to a unit that touches them, which is to seize it or
 * to hurt it once per overlap. BlackHold::Init picks the place, spawns the hole and sets its mode
 * through BlackHoldActive::Init. The hurting kind needs both contact callbacks, since OnContactEnd
 * clears the flag that OnContact sets and so lets the unit be hurt again.
 */
#include "battle/spells/black_hole.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "engine/draw/view.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

constexpr float kSpellScale = 3;
constexpr float kBelowCamera = 5;
constexpr float kBossHoleDamage = 50;

}  // namespace

TUSK_COMPONENT(BlackHold);
TUSK_COMPONENT(BlackHoldActive);
TUSK_COMPONENT(BlackHoldUltyMageBoss);
TUSK_COMPONENT(BlackHoldUltyMageBossPlayer);
TUSK_COMPONENT(OffBlackHold);

void BlackHold::Describe(Fields& fields) {
    fields("blackHoldActive", blackHoldActive);
}

void BlackHold::Init() {
    // This comes first so that the launcher goes even when there is no enemy to open a hole at.
    GetObject().Destroy();
    const DataInGame::Units& enemies = GameManager::Instance().dataInGame->listEnemyUnit;
    if (enemies.empty()) return;

    // Enemies march towards negative x, so the smallest x is the farthest advanced: of two at 12
    // and 40, the one at 12 is chosen.
    const Ref<Unit> nearest = std::ranges::min(enemies, {}, [](auto& unit) { return unit->Position().x; });
    const Vec2 place{nearest->Position().x, Camera::Main()->GetObject().WorldPosition().y - kBelowCamera};
    SmartPool::Spawn(blackHoldActive, place, 0, Vec2(kSpellScale))->Get<BlackHoldActive>()->Init(false);
}

void HurtingHole::OnContact(Collider& other) {
    Unit* victim = UnitOf(other, victims);
    // Enter also turns away a null victim. At a level power of 1.2 the hit is 60.
    if (hurt.Enter(victim))
        victim->TakeDame(kBossHoleDamage * GameManager::Instance().dataInGame->LevelPower());
}

void HurtingHole::OnContactEnd(Collider& other) {
    hurt.Leave(UnitOf(other, victims));
}

void BlackHoldActive::Describe(Fields& fields) {
    fields("colliderdestroy", colliderdestroy);
}

void BlackHoldActive::Init(bool asMageBossSkill) {
    isMageBossSkill = asMageBossSkill;
    // A pooled hole may have served in the other mode before, so the flag and the object are both
    // set on every call.
    colliderdestroy->SetActive(!isMageBossSkill);
}

void BlackHoldActive::OnContact(Collider& other) {
    if (isMageBossSkill) return HurtingHole::OnContact(other);
    Unit* victim = UnitOf(other, Army::Enemy);
    if (victim && !IsBoss(victim->classType)) victim->Seize(GetObject().position);
}

void BlackHoldUltyMageBossPlayer::OnContact(Collider& other) {
    if (Unit* victim = UnitOf(other, Army::Player)) victim->Seize(GetObject().position);
}

void OffBlackHold::Describe(Fields& fields) {
    DestroyMe::Describe(fields);
    fields("spell", spell);
}

void OffBlackHold::OnEnable() {
    if (spell == SpellType::BlackHold) {
        // The time is written before DestroyMe::OnEnable runs, so that the spell's own duration is
        // already in place.
        timeToDestroy = GameManager::Instance().spellSupport.GetSpellDataByType(spell)->activeTime;
    }
    DestroyMe::OnEnable();
}

}  // namespace tusk
