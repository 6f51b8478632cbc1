/*
 * Makes a bowman's shot out of a clip and an event within it. NormalAttack starts the clip, its
 * SpawnArrow event calls Shoot, and a Ranger's Shoot launches an arrow or the skill, changes the
 * state and closes with EndShot. An arrow starts a countdown if none runs; when that is over,
 * Think raises checkSpawmSkill and the next shot is the skill. The two armies' archers differ in
 * their Traits, their aim height and a few overrides.
 */
#include "battle/units/ranger.h"

#include "battle/game_manager.h"
#include "battle/projectiles/arrows.h"

namespace tusk {
namespace {

constexpr float kArrowScale = 0.7f;

constexpr RangedFighter::Traits kPlayerRanger{
    .army = Army::Player,
    .stateAtPost = CharacterStates::Defend,
    .stateAfterNoTarget = CharacterStates::Run,
    .linesUp = true,
    .finishesBlindShot = true,
    .runsOnTheSpot = true,
    .hearsTutorialDone = true,
};

constexpr RangedFighter::Traits kEnemyRanger{
    .army = Army::Enemy,
    .watchesOrdersFromHome = true,
    .breaksOffToMarch = true,
};

}  // namespace

TUSK_COMPONENT(ArcherPlayer);
TUSK_COMPONENT(ArcherEnemy);

void Bowman::Describe(Fields& fields) {
    RangedFighter::Describe(fields);
    fields("arrow", arrow)("arrowSkill", arrowSkill)("FirePoint", FirePoint);
}

void Bowman::Init() {
    RangedFighter::Init();
    checkSpawmSkill = startCout = false;
    spine->OnAnimationEvent(this, "SpawnArrow", [this] { Shoot(); });
}

void Bowman::Think() {
    // With countdownStart at 12 and a countDownSkill of 8, the skill is ready once timeGame
    // reaches 20. Clearing startCout makes this happen once per countdown, and the base Think
    // below already sees ActiveAttack.
    if (startCout && manager->timeGame - countdownStart >= Stats().countDownSkill) {
        checkSpawmSkill = true;
        startCout = false;
        ChangeState(State::ActiveAttack);
    }
    RangedFighter::Think();
}

CharacterSpine::Entry Bowman::PlayShot() {
    return checkSpawmSkill ? spine->PlayStrike() : spine->PlayNormalAttack(characterStats->CurrentAtkSpeed());
}

void Bowman::SpawnArrow(float aimHeight, float scale) {
    // enemyTarget is dereferenced untested, so a caller must first make sure of a living target,
    // as Ranger::Shoot does.
    Projectile::Spawn<Arrow>(arrow, *this, FirePoint->WorldPosition(), scale)
        .Launch(*enemyTarget.Get(), aimHeight);
    // Only an arrow that finds the countdown stopped stamps the start, so later arrows do not put
    // the skill off.
    if (!std::exchange(startCout, true)) countdownStart = manager->timeGame;
}

void Ranger::NormalAttack() {
    if (enemyTarget) {
        checkAttack = true;
        AfterClip(PlayShot(), [this] { CheckTargetAtkStatus(); });
        return;
    }
    if (SensesEnemies()) ChangeState(State::Idle);
    checkMove = true;
}

void Ranger::Shoot() {
    if (checkSpawmSkill && Order() == Status::GoHome) {
        // The skill is not fired here and checkSpawmSkill stays set, which saves it for a later
        // shot.
        ChangeState(State::HomeBase);
    } else if (checkSpawmSkill) {
        SpawnArrowSkill();
        ChangeState(State::Idle);
    } else if (HasLivingTarget()) {
        PlaySound(kShotSound);
        SpawnArrow(aimHeight, kArrowScale);
        ChangeState(State::Idle);
    } else {
        AbandonShot();
    }
    EndShot();
}

void Ranger::SpawnArrowSkill() {
    Projectile::Spawn<ArrowSkill>(arrowSkill, *this, FirePoint->WorldPosition()).Init();
    // With both flags clear, the next ordinary arrow starts the countdown afresh.
    checkSpawmSkill = startCout = false;
}

void Ranger::ExitCurrentState() {
    if (state == State::ActiveAttack) startCout = false;
    Bowman::ExitCurrentState();
}

ArcherPlayer::ArcherPlayer() : Ranger(kPlayerRanger, 1) {}

void ArcherPlayer::CheckTargetAtkStatus() {
    ChangeState(State::Idle);
    checkEnemyTarget = false;
}

void ArcherPlayer::TakeDame(float damage, CharacterMain* main) {
    // The block is a fraction of the blow: 0.2 turns a damage of 50 into 50 * (1 - 0.2) = 40.
    Ranger::TakeDame(damage * (1 - manager->dataInGame->BlockDmgFromCharacterUpgrade(classType)), main);
}

ArcherEnemy::ArcherEnemy() : Ranger(kEnemyRanger, 0.5f) {}

void ArcherEnemy::NormalAttack() {
    // Holds off another engagement during the shot; CheckTargetAtkStatus, EndShot or leaving the
    // state lifts it.
    checkEnemyTarget = true;
    Ranger::NormalAttack();
}

void ArcherEnemy::EnterNewState() {
    if (state == State::Die) PlaySound(kDeathSound);
    Ranger::EnterNewState();
}

void ArcherEnemy::ExitCurrentState() {
    // On exit, state still names the state being left, while in EnterNewState it already names the
    // new one.
    if (state == State::HomeBase) {
        enemyTarget = nullptr;
        checkAttack = false;
        checkMove = true;
    }
    Ranger::ExitCurrentState();
}

}  // namespace tusk
