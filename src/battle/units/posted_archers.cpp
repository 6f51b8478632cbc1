/*
 * Lets the archers of a tower shoot at whoever they sense, one shot at a time. NormalAttack sets
 * checkEnemyTarget, which blocks the next shot until it is cleared. A tower archer looses its
 * arrow at an event in the clip, and a house archer as the clip starts. When the tower falls,
 * OnLoseEvent marks the archer dead, which stops further shots, and throws it down.
 */
#include "battle/units/posted_archers.h"

#include "battle/game_manager.h"
#include "battle/projectiles/arrows.h"
#include "battle/units/home_base.h"
#include "engine/tween/tween.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

constexpr float kFallDistance = 10;
constexpr float kFallSeconds = 0.75f;
constexpr float kFallDelay = 0.35f;  ///< The tower shudders before it gives way.
constexpr float kTossHeight = 8;
constexpr float kTumbleDegrees = 200;
constexpr float kFadeSeconds = 0.15f;
constexpr float kTowerArrowScale = 1.2f;
constexpr float kHouseArrowScale = 0.7f;

}  // namespace

TUSK_COMPONENT(ArrowHomeBasePlayer);
TUSK_COMPONENT(ArrowHomeBaseEnemy);
TUSK_COMPONENT(ArcherPlayerDefenHouse);
TUSK_COMPONENT(ArcherEnemyDefenHouse);

void PostedArcher::Describe(Fields& fields) {
    CharacterMain::Describe(fields);
    fields("arrow", arrow)("firePoint", firePoint)("homebase", homebase);
}

void PostedArcher::OnStart() {
    BeginLife();
    characterStats = homebase->characterStats;
}

void PostedArcher::NormalAttack() {
    checkEnemyTarget = true;
    AfterClip(spine->PlayNormalAttack(characterStats->CurrentAtkSpeed()), [this] {
        spine->PlayIdle();
        CheckTargetAtkStatus();
    });
}

void PostedArcher::OnLoseEvent() {
    isDead = true;
    spine->PlayIdle();
    // Thrown up off the battlements, it comes down head first into the dust.
    tween::Jump(GetObject(), Position() - Vec2(0, kFallDistance), kTossHeight, 1, kFallSeconds)
        .After(kFallDelay);
    tween::Rotate(GetObject(), kTumbleDegrees, kFallSeconds).Eased(Ease::Linear).After(kFallDelay);
    // Starts at 0.35 + 0.75 - 0.15 = 0.95 seconds, so that the fade ends together with the fall at
    // 1.1.
    tween::Fade(GetObject(), 0, kFadeSeconds).After(kFallDelay + kFallSeconds - kFadeSeconds);
}

void TowerArcher::OnStart() {
    PostedArcher::OnStart();
    spine->OnAnimationEvent(this, "SpawnArrow", [this] {
        // The target may have died since the clip began. No arrow flies then, but checkEnemyTarget
        // is still cleared, so the archer can choose again.
        if (HasDeadTarget()) enemyTarget = nullptr;
        if (enemyTarget) SpawnArrow();
        checkEnemyTarget = false;
    });
}

void TowerArcher::OnFrame() {
    if (isDead || manager->status == Status::Win || manager->status == Status::Lose) return;
    // An enemy in the tower's own box silences the archer, even if others are still on their way.
    if (!SensesEnemies() || checkEnemyTarget || !homebase->boxCheckEnemy.empty()) return;
    enemyTarget = RandomSensed();
    if (enemyTarget) NormalAttack();
}

void TowerArcher::SpawnArrow() {
    PlaySound(kShotSound);
    const Vec2 from = firePoint->WorldPosition();
    Projectile::Spawn<Arrow_straightshot>(arrow, *this, from, kTowerArrowScale).Launch(*enemyTarget.Get());
    spine->PlayIdle();

    // It leans by where it holds the bow, and not by where the target is.
    GetObject().rotation = LookAtTarger(firePoint->position);
}

float TowerArcher::LookAtTarger(Vec2 line) {
    // Holds the tilt within bounds: 45 degrees becomes 30, and -20 becomes -10.
    return std::clamp(AngleOf(line), -10.f, 30.f);
}

void HouseArcher::CoverRetreat() {
    if (isDead || !SensesEnemies() || checkEnemyTarget || Order() != Status::GoHome) return;
    checkMove = false;
    enemyTarget = RandomSensed();
    // A dead pick costs only this call: checkEnemyTarget stays clear, so the next one draws again.
    if (HasDeadTarget()) enemyTarget = nullptr;
    if (enemyTarget) NormalAttack();
}

void HouseArcher::NormalAttack() {
    // Needs enemyTarget to be set, as the arrow below is aimed at its position; CoverRetreat makes
    // sure of that.
    PostedArcher::NormalAttack();
    PlaySound(kShotSound);
    Projectile::Spawn<Arrow>(arrow, *this, firePoint->WorldPosition(), kHouseArrowScale)
        .LaunchNear(enemyTarget->Position());
}

void ArcherPlayerDefenHouse::Init() {
    BeginLife();
    for (const std::string_view order : {kPlayerSide.defendOrder, kPlayerSide.attackOrder}) {
        // Either order gives it a goal by the houses and leave to move again, which CoverRetreat
        // took away when it shot. It is despawned on touching the finish tag.
        Use<EventBus>().Subscribe(order, this, [this] {
            moveTarget = manager->RandomHousePoint(army) - Vec2(10, 0);
            enemyTarget = nullptr;
            checkMove = true;
        });
    }
}

void ArcherPlayerDefenHouse::OnFrame() {
    CheckRotate();
    // Shoots only when it has stopped walking.
    if (!move) CoverRetreat();
}

void ArcherPlayerDefenHouse::OnContact(Collider& other) {
    if (other.GetObject().tag == kPlayerSide.finishTag) SmartPool::Despawn(GetObject());
}

void ArcherEnemyDefenHouse::OnFrame() {
    // OnPhysicsStep is empty for this class, so it senses and walks here, by the time of the
    // frame.
    UpdateBoxCheckEnemy(INFINITY);
    if (checkMove) StepTowardsGoal(1, Time().delta);
    CoverRetreat();
}

}  // namespace tusk
