/*
 * Turns the current order and what the unit senses into changes of state. Think picks the next
 * state while the unit is in action, the handlers from Init push changes in between, and
 * EnterNewState and ExitCurrentState set the flags, goals and clips that belong to a state. The
 * steps share a few flags: checkEnemyTarget holds off a new engagement, checkAttack marks a shot
 * under way, and checkMove is cleared while it stands to shoot. A derived class supplies the shot
 * itself, calls AbandonShot when nobody is left to aim at, and ends with EndShot.
 */
#include "battle/units/ranged_fighter.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"

namespace tusk {

void RangedFighter::Init() {
    // Obey drops a broadcast while the unit is out of action, so the handlers need no test of
    // their own.
    Obey(GetSide().defendOrder, [this] { ChangeDefendStatus(); });
    Obey(GetSide().attackOrder, [this] { ChangeStatusAttack(); });
    Obey(GetSide().goHomeOrder, [this] { ChangeStatusGoHome(); });
    if (traits.hearsTutorialDone) Obey(GameConstant::TutorialDone, [this] { ChangeStatusWin(); });
}

void RangedFighter::ChangeDefendStatus() {
    checkAttack = false;
    checkMove = true;
    ChangeState(State::Defend);
}

void RangedFighter::ChangeStatusAttack() {
    checkMove = true;
    checkEnemyTarget = false;
    // Decided before ChangeState, because leaving NormalAttack clears checkAttack. A unit in
    // mid-shot keeps its old goal unless it breaks off to march, but goes to Run in both cases.
    if (!checkAttack || traits.breaksOffToMarch) moveTarget = MarchTarget();
    ChangeState(State::Run);
}

Vec2 RangedFighter::MarchTarget() const {
    return manager->TowerOf(Opposite(army)).Position();
}

float RangedFighter::PastPivot() const {
    // The bosses of both armies go by the enemy's line, as the enemy sees it.
    const Army holder = IsBoss(classType) ? Army::Enemy : army;
    // Multiplying by forward makes "beyond the line" positive for either side. With the pivot at x
    // = 10 and a forward of -1, a unit at x = 7 gets (7 - 10) * -1 = 3.
    return (Position().x - manager->PivotOf(holder).x) * SideOf(holder).forward;
}

void RangedFighter::Think() {
    switch (state) {
        case State::Idle: return ThinkIdle();
        case State::Run: return ThinkRun();
        case State::NormalAttack: return ThinkNormalAttack();
        case State::Defend: return ThinkDefend();
        case State::HomeBase: return ThinkHomeBase();
        case State::ActiveAttack:
            // The skill is only readied here; the next ordinary attack delivers it.
            if (!SensesEnemies()) return ChangeState(State::Idle);
            // From Run a later ThinkRun can engage, and entering NormalAttack then plays the
            // readied shot. Under a go-home order the state is kept.
            if (Order() != Status::GoHome) ChangeState(State::Run);
            return;
        case State::KnockBack:
            if (isKnockBack) return;
            checkEnemyTarget = false;
            return ChangeState(State::Idle);
        default: return;
    }
}

void RangedFighter::ThinkIdle() {
    if (!hasSensed) return;
    if (Order() == Status::GoHome) return ChangeState(State::HomeBase);
    if (Order() == Status::Win) return ChangeStatusWin();
    // Going home and winning are tested above this, so a unit that may not engage yet still obeys
    // them.
    if (checkEnemyTarget) return;

    if (SensesEnemies()) {
        Engage();
    } else if (enemyTarget || move || Order() == Status::Attack) {
        checkMove = true;
        ChangeState(State::Run);
    }
}

void RangedFighter::ThinkRun() {
    if (SensesEnemies()) {
        if (CanEngage()) Engage();
    } else if (!checkEnemyTarget && Order() == Status::Attack) {
        checkMove = true;
        enemyTarget = nullptr;
        // Taken afresh from the present position, so the goal stays ahead and is not reached while
        // the attack order stands and nobody is sensed.
        moveTarget = ForwardTarget();
        CheckRotate();
    } else if (!checkEnemyTarget && Order() == Status::Defender) {
        checkMove = true;
        ChangeState(State::Defend);
    }
    if (!move && !(traits.runsOnTheSpot && enemyTarget)) {
        ChangeState(State::Idle);
        checkEnemyTarget = false;
    }
}

void RangedFighter::ThinkNormalAttack() {
    const float past = PastPivot();
    if (Order() == Status::Defender) {
        // A defender that is over its line and still moving drops the shot to fall back. Short of
        // the line it leaves only when its target is gone, and a class may override how.
        if (past > 0 && move) ChangeState(State::Defend);
        if (past < 0 && !enemyTarget) ReturnToPost();
    } else if (Order() == Status::Attack && past == 0 && !(traits.lingersOnLine && SensesEnemies())) {
        moveTarget = ForwardTarget();
    }
    if (!SensesEnemies() && !traits.finishesBlindShot) ChangeState(State::Idle);
    if (Order() == Status::Win) ChangeStatusWin();
}

void RangedFighter::ThinkDefend() {
    if (!move) {
        checkEnemyTarget = false;
        // The tests below still run in this same call, so under an attack order with nobody sensed
        // Idle gives way to Run at once.
        ChangeState(SensesEnemies() ? traits.stateAtPost : State::Idle);
    }
    if (!SensesEnemies()) {
        checkMove = true;
        if (Order() != Status::Attack) return;
        moveTarget = ForwardTarget();
        checkEnemyTarget = false;
        ChangeState(State::Run);
    } else if (PastPivot() > 0) {
        // Beyond its line a defender gives up its target and does not engage from this state until
        // it is back.
        enemyTarget = nullptr;
        checkEnemyTarget = false;
    } else if (CanEngage()) {
        Engage();
        if (traits.linesUp && enemyTarget) moveTarget.y = enemyTarget->Position().y;
    }
}

void RangedFighter::ThinkHomeBase() {
    if (!traits.watchesOrdersFromHome) return;
    if (Order() == Status::Attack) ChangeState(State::Run);
    if (Order() == Status::Defender) ChangeState(State::Defend);
}

void RangedFighter::Engage() {
    enemyTarget = RandomSensed();
    // The draw may yield nobody. The old target is lost even then, but the state stays as it was.
    if (enemyTarget) ChangeState(State::NormalAttack);
}

void RangedFighter::AbandonShot() {
    // Read before enemyTarget is cleared, since a dead target that is still set and a missing one
    // lead to different states. The player's Ranger goes to Defend after the first and to Run
    // after the second.
    const State defending = enemyTarget ? traits.stateAfterDeadTarget : traits.stateAfterNoTarget;
    enemyTarget = nullptr;
    checkMove = true;
    if (Order() == Status::Defender) {
        checkAttack = false;
        ChangeState(defending);
    } else if (Order() == Status::Attack) {
        moveTarget = MarchTarget();
        ChangeState(State::Run);
    }
}

void RangedFighter::StartSummoning() {
    ChangeState(State::Summoner);
    checkEnemyTarget = false;
}

void RangedFighter::EndShot() {
    checkEnemyTarget = false;
    if (Order() == Status::Win) ChangeStatusWin();
}

void RangedFighter::OnLanded() {
    checkMove = true;
    CheckTargetAtkStatus();
    // A target that is still alive is kept, and the landing changes no goal or formation.
    if (!HasDeadTarget()) return;

    // Both armies go by the player's order here; the next step puts an enemy right.
    enemyTarget = nullptr;
    if (manager->status == Status::Attack) moveTarget = manager->statueEnemy->Position();
    if (manager->status == Status::Defender) manager->SetUpFormation();
}

void RangedFighter::EnterNewState() {
    switch (state) {
        case State::Idle:
            if (HasDeadTarget()) {
                enemyTarget = nullptr;
                // Without this, ThinkIdle would return before it could look for another enemy.
                checkEnemyTarget = false;
            }
            spine->PlayIdle();
            return CheckRotate();
        case State::NormalAttack:
            checkMove = false;
            checkAttack = true;
            if (enemyTarget) moveTarget = enemyTarget->Position();
            CheckRotate();
            // Comes last because the shot may change the state itself: a Ranger without a target
            // can go straight back to Idle.
            return NormalAttack();
        case State::ActiveAttack: checkMove = false; return NormalAttack();
        case State::Defend:
            enemyTarget = nullptr;
            checkAttack = false;
            // Asks the manager to lay out the formation for the army, not for this unit alone.
            JoinFormation();
            break;
        case State::HomeBase:
            checkMove = true;
            checkAttack = false;
            moveTarget = HomePoint(traits.shelterDepth);
            break;
        case State::Summoner:
            checkMove = false;
            spine->PlaySummond();
            return CheckRotate();
        case State::Run: break;
        case State::KnockBack: return;
        default: return Unit::EnterNewState();
    }
    // Reached by Defend, HomeBase and Run, the states that walk; the other cases have returned.
    spine->PlayRun(Stats().moveAnimSpeed);
    CheckRotate();
}

void RangedFighter::ExitCurrentState() {
    switch (state) {
        case State::NormalAttack:
        case State::ActiveAttack:
            // Undoes what entering the shot set, however the shot ended. The fall-through also
            // clears checkEnemyTarget, so the unit can engage again.
            checkMove = true;
            checkAttack = false;
            [[fallthrough]];
        case State::Defend: checkEnemyTarget = false; return;
        case State::Summoner: checkMove = true; return;
        default: return Unit::ExitCurrentState();
    }
}

}  // namespace tusk
