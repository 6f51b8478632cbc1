/*
 * Drives a unit that walks to the nearest enemy and strikes it, as a machine of states. Think
 * weighs the current state, the army's order and whoever is sensed, and calls ChangeState;
 * EnterNewState then starts the clip or blow of the new state, and ExitCurrentState gives back
 * what the old one held. An attack sets checkEnemyTarget, which keeps ThinkIdle and ThinkRun from
 * picking a new target until the clip ends and CheckTarget decides what follows. Defend and
 * go-home orders come through listeners, while the attack order is read as the unit thinks.
 */
#include "battle/units/melee_fighter.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace tusk {
namespace {

constexpr float kReachUpdatesPerSecond = 5;
constexpr float kPlayerShelterDepth = 20;

}  // namespace

void Reach::Update(const CharacterMain& actor) {
    // A call that comes too soon keeps the colliders of the last look, so IsEmpty may answer from
    // a slightly older result.
    if (!throttle.IsDue(kReachUpdatesPerSecond)) return;
    const Shape circle = Shape::Circle(actor.Position(), actor.attackRange);
    Use<Physics>().Overlap(circle, actor.layerCheckEnemy, boxCheckInRangeAtk);
}

void MeleeFighter::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields("normalAtkPos", normalAtkPos)("activeAtkPos", activeAtkPos);
    fields("normalAtkHit", normalAtkHit)("activeAtkHit", activeAtkHit);
}

void MeleeFighter::Init() {
    reach = {};
    isSetFormation = isCallDefend = false;
    isReadyActiveAtk = checkMove = true;
    moveAnimSpeed = Stats().moveAnimSpeed;
    // The blow lands at this event inside the clip, not at its end, so the skill's countdown has
    // not begun yet when ShowHitBox runs.
    spine->OnAnimationEvent(this, "OnDamage", [this] { ShowHitBox(); });
    Obey(GetSide().defendOrder, [this] { ChangeStatusDefend(); });
    Obey(GetSide().goHomeOrder, [this] { ChangeStatusGoHome(); });
}

void MeleeFighter::ChangeStatusDefend() {
    // CheckTargetDefendStatus reads this after a blow, to send the unit back to Defend instead of
    // Idle.
    isCallDefend = true;
    ChangeState(State::Defend);
}

void MeleeFighter::ChangeStatusGoHome() {
    isCallDefend = checkEnemyTarget = false;
    moveTarget = HomePoint(army == Army::Player ? kPlayerShelterDepth : 0);
    ChangeState(State::HomeBase);
}

void MeleeFighter::Think() {
    switch (state) {
        case State::Idle: return ThinkIdle();
        case State::Run: return ThinkRun();
        case State::NormalAttack: return ThinkAttack();
        case State::Defend: return ThinkDefend();
        case State::ActiveAttack:
            // A Knight's skill is a block, which needs nobody in reach.
            if (classType != ClassType::Knight) ThinkAttack();
            return;
        case State::KnockBack:
            if (isKnockBack) return;
            // A blow that was cut short may have left this set, and ThinkIdle would then do
            // nothing more.
            checkEnemyTarget = false;
            return ChangeState(State::Idle);
        case State::HomeBase:
            // Only the attack order is looked for here, since a defend order changes the state
            // through its listener.
            if (Order() != Status::Attack) return;
            checkEnemyTarget = false;
            return ChangeState(State::Run);
        default: return;
    }
}

void MeleeFighter::ThinkIdle() {
    if (!hasSensed) return;
    if (Order() == Status::GoHome) return ChangeStatusGoHome();
    if (checkEnemyTarget) return;

    if (SensesEnemies()) {
        if (!enemyTarget) enemyTarget = RealTarget();
        if (!enemyTarget || TryAttack()) return;
        if (!move) moveTarget = RandomPos(enemyTarget->Position());
        ChangeState(State::Run);
    } else if (move) {
        ChangeState(State::Run);
    } else if (Order() == Status::Attack) {
        RunAhead();
    } else if (Order() == Status::Defender && !std::exchange(isSetFormation, true)) {
        // The exchange lets this happen once: ThinkDefend returns to Idle on arrival, and without
        // the flag the two states would alternate for ever. CheckTarget clears it after a blow, so
        // that the unit goes back to its post again.
        ChangeState(State::Defend);
    }
}

void MeleeFighter::ThinkRun() {
    if (!move) return ChangeState(State::Idle);
    if (checkEnemyTarget || Order() == Status::GoHome) return;

    if (SensesEnemies()) {
        // Unlike ThinkIdle, which keeps a target it has, this picks the nearest anew on each pass,
        // so a runner turns to whoever has come closer.
        enemyTarget = RealTarget();
        if (!enemyTarget) return;
        moveTarget = ChasePoint();
        CheckRotate();
        TryAttack();
    } else if (enemyTarget) {
        // Nobody is sensed, but a living target is still followed. If it is dead, the old goal
        // stands for this pass and the next one goes by the order.
        DropDeadTarget();
        if (enemyTarget) moveTarget = RandomPos(enemyTarget->Position());
    } else if (Order() == Status::Attack) {
        moveTarget = ForwardTarget();
        CheckRotate();
    } else if (Order() == Status::Defender) {
        ChangeState(State::Defend);
    }
}

void MeleeFighter::ThinkAttack() {
    if (!reach.IsEmpty()) return;
    enemyTarget = nullptr;
    isSetFormation = checkEnemyTarget = false;
    if (Order() == Status::Attack) ChangeState(State::Run);
    if (Order() == Status::Defender) ChangeState(State::Defend);
}

void MeleeFighter::ThinkDefend() {
    // No return here: a unit that has just arrived can still answer an attack order or strike an
    // enemy in the same pass, and the later change of state then counts.
    if (!move) ChangeState(State::Idle);
    if (Order() == Status::Attack) {
        checkEnemyTarget = false;
        ChangeState(State::Run);
    }
    if (!SensesEnemies()) return;
    if (!enemyTarget) enemyTarget = RealTarget();

    // On the way to its post it turns only on those who have come as far as that.
    if (enemyTarget && (enemyTarget->Position().x - moveTarget.x) * GetSide().forward <= 0) {
        // The product is the enemy's distance beyond the post, measured forwards. With forward 1
        // and the post at x 10, an enemy at 8 gives -2 and is taken on, while one at 13 gives 3
        // and is let go.
        moveTarget = RandomPos(enemyTarget->Position());
        if (!TryAttack()) ChangeState(State::Run);
    } else {
        enemyTarget = nullptr;
    }
}

bool MeleeFighter::TryAttack() {
    reach.Update(*this);
    if (reach.IsEmpty()) return false;
    ChangeState(WantsSkill() ? State::ActiveAttack : State::NormalAttack);
    return true;
}

void MeleeFighter::RunAhead() {
    moveTarget = ForwardTarget();
    ChangeState(State::Run);
}

// Compares squared distances, which order the same as real ones and need no root. A collider that
// is gone counts as infinitely far and can't be chosen, so the result is null if no other is left.
// A later one must be nearer by more than kTie: against 4, 3.99995 does not win and 3.9 does.
CharacterMain* MeleeFighter::RealTarget() const {
    constexpr float kTie = 1e-4f;
    const Ref<Collider>* nearest = nullptr;
    float least = INFINITY;
    for (const Ref<Collider>& collider : boxCheckEnemy) {
        const float distance =
            collider ? LengthSquared(collider->GetObject().position - Position()) : INFINITY;
        if (distance < least - kTie) {
            least = distance;
            nearest = &collider;
        }
    }
    return nearest ? ActorOf(*nearest) : nullptr;
}

Vec2 MeleeFighter::RandomPos(Vec2 point) {
    // Only y is shifted, so the chaser still closes the full distance in x.
    return point + Vec2(0, Use<Random>().Int(-2, 3));
}

void MeleeFighter::DropDeadTarget() {
    if (HasDeadTarget()) enemyTarget = nullptr;
}

void MeleeFighter::EnterNewState() {
    switch (state) {
        case State::Idle:
            DropDeadTarget();
            spine->PlayIdle();
            return CheckRotate();
        case State::Run:
            DropDeadTarget();
            spine->PlayRun(moveAnimSpeed);
            return CheckRotate();
        case State::NormalAttack:
        case State::ActiveAttack:
            CheckRotate();
            checkAttack = true;
            return state == State::NormalAttack ? NormalAttack() : ActiveAttack();
        // Both states drop the target, because the unit now heads for a place and not for an
        // enemy.
        case State::Defend: JoinFormation(); [[fallthrough]];
        case State::HomeBase:
            enemyTarget = nullptr;
            spine->PlayRun(moveAnimSpeed);
            return CheckRotate();
        case State::KnockBack: enemyTarget = nullptr; return;
        case State::Appear: return spine->PlayStartSummond();
        default: return Unit::EnterNewState();
    }
}

void MeleeFighter::ExitCurrentState() {
    switch (state) {
        case State::NormalAttack:
            // A player's unit gets checkMove back when the clip ends, in CheckTargetAtkStatus or
            // CheckTargetDefendStatus.
            if (army == Army::Enemy) checkMove = true;
            checkAttack = false;
            return;
        case State::ActiveAttack:
            checkMove = true;
            checkAttack = false;
            return;
        case State::Defend: checkEnemyTarget = false; return;
        default: return Unit::ExitCurrentState();
    }
}

void MeleeFighter::NormalAttack() {
    checkEnemyTarget = true;
    AfterClip(spine->PlayNormalAttack(characterStats->CurrentAtkSpeed()), [this] { CheckTarget(); });
}

void MeleeFighter::PlaySkill(const CharacterSpine::Entry& clip) {
    checkEnemyTarget = true;
    // The countdown must wait for the end of the clip. It clears isReadyActiveAtk, by which
    // Victims chooses the circle in the middle of the clip, so an earlier start would make the
    // skill land as a normal blow.
    AfterClip(clip, [this] {
        StartRoutine(ActiveAttackCountdown());
        CheckTarget();
    });
}

Routine MeleeFighter::ActiveAttackCountdown() {
    isReadyActiveAtk = false;
    co_await WaitSeconds(Stats().countDownSkill);
    isReadyActiveAtk = true;
}

std::vector<CharacterMain*> MeleeFighter::Victims() const {
    const Object& centre = isReadyActiveAtk ? *activeAtkPos : *normalAtkPos;
    return ActorsWithin(centre.WorldPosition(), isReadyActiveAtk ? activeAtkHit : normalAtkHit,
                        layerCheckEnemy);
}

// Under the order to go home neither branch runs, as ChangeStatusGoHome has already cleared
// checkEnemyTarget and set the state.
void MeleeFighter::CheckTarget() {
    isSetFormation = false;
    if (Order() == Status::Defender) {
        CheckTargetDefendStatus();
    } else if (Order() == Status::Attack) {
        CheckTargetAtkStatus();
    }
}

void MeleeFighter::CheckTargetAtkStatus() {
    if (isDead || AcceptOutcome()) return;
    checkEnemyTarget = false;
    checkMove = true;
    // Idle is the way to the next blow: ThinkIdle finds checkEnemyTarget cleared and tries to
    // attack again.
    if (SensesEnemies()) return ChangeState(State::Idle);
    if (!enemyTarget) return RunAhead();
    moveTarget = enemyTarget->Position();
    ChangeState(State::Run);
}

void MeleeFighter::CheckTargetDefendStatus() {
    if (isDead || AcceptOutcome()) return;
    checkEnemyTarget = false;
    checkMove = true;
    // From Defend the unit takes on only those who have come as far as its post, from Idle anyone
    // it senses.
    if (SensesEnemies()) return ChangeState(isCallDefend ? State::Defend : State::Idle);
    if (!enemyTarget) return ChangeState(State::Defend);
    moveTarget = enemyTarget->Position();
    ChangeState(State::Run);
}

}  // namespace tusk
