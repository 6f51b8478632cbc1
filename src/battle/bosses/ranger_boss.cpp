/*
 * Runs the ranger bosses of both armies on top of Bowman. An attack plays the shot clip, and
 * Shoot() looses either one arrow at the current target or, when the skill is due, a volley at a
 * point that AimVolley() picks from the sensed enemies. The two armies share this code and differ
 * in their traits and in that choice.
 */
#include "battle/bosses/ranger_boss.h"

#include "battle/projectiles/strikes.h"

namespace tusk {
namespace {

constexpr float kAimHeight = 0.5f;
constexpr float kBossArrowScale = 1.2f;
constexpr float kVolleyScale = 1.5f;
constexpr float kVolleyDepth = 18;  ///< Its origin is this far below its target.

constexpr RangedFighter::Traits kPlayerBoss{
    .army = Army::Player,
    .breaksOffToMarch = true,
};

constexpr RangedFighter::Traits kEnemyBoss{
    .army = Army::Enemy,
    .shelterDepth = 10,
    .watchesOrdersFromHome = true,
    .breaksOffToMarch = true,
};

}  // namespace

TUSK_COMPONENT(BossArcherPlayer);
TUSK_COMPONENT(BossArcher);

BossArcherPlayer::BossArcherPlayer() : RangerBoss(kPlayerBoss) {}

BossArcher::BossArcher() : RangerBoss(kEnemyBoss) {}

void RangerBoss::Init() {
    Bowman::Init();
    target = {};
}

void RangerBoss::Think() {
    CheckRotate();
    Bowman::Think();
}

void RangerBoss::NormalAttack() {
    checkEnemyTarget = true;
    if (!enemyTarget) {
        checkMove = true;
        return;
    }
    AfterClip(PlayShot(), [this] {
        spine->PlayIdle();
        CheckTargetAtkStatus();
    });
}

void RangerBoss::Shoot() {
    PlaySound(kShotSound);
    if (checkSpawmSkill) {
        // A lost target does not stop the volley, which finds its own aim.
        if (!enemyTarget) AbandonShot();
        SpawnArrowSkill();
        ChangeState(State::Idle);
    } else if (HasLivingTarget()) {
        SpawnArrow(kAimHeight, kBossArrowScale);
        ChangeState(State::Idle);
    } else {
        AbandonShot();
    }
    EndShot();
}

void RangerBoss::SpawnArrowSkill() {
    // The skill is spent here even if nobody is sensed and no volley flies.
    checkSpawmSkill = startCout = false;
    if (!SensesEnemies()) return;
    AimVolley();
    // An aim of (30, 2) starts the volley at (30, -16).
    Projectile::Spawn<ArrowSkillBoss>(arrowSkill, *this, target - Vec2(0, kVolleyDepth), kVolleyScale).init();
}

/// It takes the last that it sensed, bosses and wolves aside.
void RangerBoss::AimVolley() {
    for (const CharacterMain* actor : ActorsOf(boxCheckEnemy)) {
        if (actor->classType > ClassType::Giant) continue;
        target = actor->Position();
        const bool isShooter = actor->classType == ClassType::Ranger || actor->classType == ClassType::Mage;
        // From a Warrior, a Mage and a Knight in that order, the enemy's boss stops at the Mage
        // and the player's ends on the Knight.
        if (isShooter && army == Army::Enemy) return;
    }
}

void RangerBoss::EnterNewState() {
    if (state == State::Die) PlaySound(kDeathSound);
    if (state == State::ActiveAttack) PlaySound(kVolleySound);
    if (IsInMarchingState()) SetMarchSound(true);
    Bowman::EnterNewState();
}

void RangerBoss::ExitCurrentState() {
    // Tests the state that is being left, and so pairs with EnterNewState().
    if (IsInMarchingState()) SetMarchSound(false);
    Bowman::ExitCurrentState();
}

}  // namespace tusk
