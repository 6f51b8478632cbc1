/*
 * Drives both armies' mage bosses and the wolves that they call. An attack only starts a clip; the
 * black hole or the wolf comes when the figure raises the matching animation event. A wolf is set
 * up by its boss and keeps a Ref back to it, through which it reads its damage. From then on its
 * own states carry it: it appears, hunts, bites once and goes back to the pool.
 */
#include "battle/bosses/mage_boss.h"

#include "battle/spells/black_hole.h"
#include "engine/tween/tween.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

constexpr float kWolfDistance = 10;
constexpr float kWolfAppearSeconds = 0.75f;
constexpr float kWolfFadeSeconds = 0.3f;

/// A wolf that has run this far from the middle has nobody left to meet.
constexpr float kFieldEnd = 120;

}  // namespace

TUSK_COMPONENT(BossMagePlayer);
TUSK_COMPONENT(BossMageEnemy);
TUSK_COMPONENT(BossSummonerPlayer);
TUSK_COMPONENT(BossSummoner);

void MageBoss::Describe(Fields& fields) {
    RangedFighter::Describe(fields);
    fields("Knife", Knife)("prefabBlackHold", prefabBlackHold);
}

void MageBoss::Init() {
    RangedFighter::Init();
    skillClock = 0;
    checkTimeSkill = false;
    spine->OnAnimationEvent(this, "SpawnBlackhole", [this] { SpawnBlackHold(); });
    spine->OnAnimationEvent(this, "SpawnMonster", [this] { SpawnSummonedUnit(); });
}

void MageBoss::Think() {
    if (checkTimeSkill) skillClock += Time().delta;
    CheckRotate();
    RangedFighter::Think();
}

/// One that arrives during a retreat waits where it is.
void MageBoss::ThinkIdle() {
    if (Order() != Status::GoHome) RangedFighter::ThinkIdle();
}

void MageBoss::NormalAttack() {
    checkEnemyTarget = true;
    // The comparison is strict: with countDownSkill at 10, a clock of 10 still gives a normal
    // attack and 10.1 a wolf. Calling one stops and clears the clock, and the next normal attack
    // starts it again.
    const bool callsWolf = skillClock > Stats().countDownSkill;
    checkTimeSkill = !callsWolf;
    if (callsWolf) skillClock = 0;
    const auto clip =
        callsWolf ? spine->PlayStrike() : spine->PlayNormalAttack(characterStats->CurrentAtkSpeed());
    AfterClip(clip, [this] { CheckTargetAtkStatus(); });
}

void MageBoss::SpawnBlackHold() {
    // The target can die while the clip plays, so it is tested again here. EndShot() closes the
    // shot either way.
    if (HasLivingTarget()) {
        Object& hole = *SmartPool::Spawn(prefabBlackHold, enemyTarget->Position());
        hole.tag = GetSide().tag;
        if (auto* playersHole = hole.Get<BlackHoldActive>()) playersHole->Init(true);
        ChangeState(State::Idle);
    } else {
        AbandonShot();
    }
    EndShot();
}

void MageBoss::SpawnSummonedUnit() {
    Unit& wolf = Spawn(Knife, Position() + Vec2(kWolfDistance * GetSide().forward, 0), wolfScale);
    // Init() puts the wolf in Appear and starts its timer, so its boss and stats are set first.
    wolf.Get<Wolf>()->summoner = this;
    wolf.characterStats->SetLevelConfigStat({});
    wolf.InitData();
    wolf.Init();
    checkEnemyTarget = false;
}

void BossMageEnemy::Think() {
    // The change comes before the shared Think(), so that the same frame already goes on with the
    // attack.
    if (state == State::Summoner && SensesEnemies() && CanEngage()) ChangeState(State::NormalAttack);
    MageBoss::Think();
}

void BossMageEnemy::EnterNewState() {
    if (state == State::NormalAttack) PlaySound(kCastSound);
    if (state == State::Die) PlaySound(kDeathSound);
    MageBoss::EnterNewState();
}

void Wolf::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields("normalAtkPos", normalAtkPos)("normalAtkHit", normalAtkHit);
}

void Wolf::Init() {
    // Wolves are pooled, so whatever a former life had in reach is dropped.
    reach = {};
    spine->OnAnimationEvent(this, "OnDamage", [this] { ShowHitBox(); });
    // Think() passes over Appear, so the wolf does not hunt until the delay has put it in Idle.
    ChangeState(State::Appear);
    tween::Delay(this, kWolfAppearSeconds, [this] {
        JoinArmyLayer();
        checkMove = true;
        ChangeState(State::Idle);
    });
}

void Wolf::Think() {
    if (std::abs(Position().x) > kFieldEnd) return Vanish();
    if (state != State::Idle && state != State::Run) return;
    if (hasSensed && Order() != Status::GoHome) Hunt();
    if (state == State::Run && !move && Order() == Status::GoHome) ChangeState(State::Idle);
}

void Wolf::Hunt() {
    if (SensesEnemies()) {
        enemyTarget = ActorOf(boxCheckEnemy.front());
        reach.Update(*this);
        if (!reach.IsEmpty()) return ChangeState(State::NormalAttack);
    } else if (HasDeadTarget()) {
        enemyTarget = nullptr;
    }
    // A target that is no longer sensed but still lives is kept and chased. A dead one has been
    // dropped, and the wolf runs forward.
    moveTarget = enemyTarget ? enemyTarget->Position() : ForwardTarget();
    ChangeState(State::Run);
    CheckRotate();
}

void Wolf::NormalAttack() {
    checkMove = false;
    checkEnemyTarget = checkAttack = true;
    // The wolf goes when the clip ends, whether or not its bite found a victim.
    AfterClip(spine->PlayNormalAttack(characterStats->CurrentAtkSpeed()), [this] { Vanish(); });
}

void Wolf::ShowHitBox() {
    // The damage is the boss's, so once the boss is gone the bite does nothing.
    if (!summoner) return;
    for (CharacterMain* victim : ActorsWithin(normalAtkPos->WorldPosition(), normalAtkHit, layerCheckEnemy)) {
        victim->TakeDame(summoner->characterStats->CurrentDamage(), this);
    }
}

void Wolf::FadeAway() {
    spine->PlayIdle();
    tween::Fade(GetObject(), 0, kWolfFadeSeconds).OnComplete([object = &GetObject()] {
        SmartPool::Despawn(*object);
    });
}

void Wolf::EnterNewState() {
    switch (state) {
        case State::Appear: return spine->PlayStartSummond();
        case State::Idle: return spine->PlayIdle();
        case State::Run: return spine->PlayRun(Stats().moveAnimSpeed);
        case State::NormalAttack: CheckRotate(); return NormalAttack();
        case State::Die: return FadeAway();
        default: return Unit::EnterNewState();
    }
}

}  // namespace tusk
