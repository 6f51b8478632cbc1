/*
 * Drives the casters, who alternate between summoning and calling lightning. The work hangs on
 * clip events: "Summond" places a summon and "SpawnThunder" releases a bolt, so a clip cut short
 * before its event yields neither. Think counts towards the next summon while SpawmKnife has room
 * under maxSummons, and LeaveSummoner makes room again.
 */
#include "battle/units/mage.h"

#include "battle/game_manager.h"
#include "battle/projectiles/strikes.h"

namespace tusk {
namespace {

constexpr int kSummonsWithoutTalents = 3;
constexpr float kSummonDistance = 10;

// Each check counts one frame twelve times over, which at 60 frames a second keeps true time.
constexpr float kSummonChecksPerSecond = 5;
constexpr float kFramesPerSummonCheck = 12;

constexpr RangedFighter::Traits kPlayerTraits{
    .army = Army::Player,
    .stateAtPost = CharacterStates::Summoner,
    .stateAfterDeadTarget = CharacterStates::Run,
    .linesUp = true,
    .hearsTutorialDone = true,
};

constexpr RangedFighter::Traits kEnemyTraits{.army = Army::Enemy};

}  // namespace

TUSK_COMPONENT(Mage);
TUSK_COMPONENT(MageEnemy);
TUSK_COMPONENT(Summoned_Unit);

Mage::Mage() : MageUnit(kPlayerTraits) {}

MageEnemy::MageEnemy() : MageUnit(kEnemyTraits) {}

void MageUnit::Describe(Fields& fields) {
    RangedFighter::Describe(fields);
    fields("Knife", Knife)("prefabThunder", prefabThunder);
}

void MageUnit::Init() {
    RangedFighter::Init();
    SpawmKnife.clear();
    timeSummoned = 0;
    summonCheck = {};
    // The player's talent counts for the enemy's Mages too.
    maxSummons = kSummonsWithoutTalents + manager->dataInGame->BonusStartUnitFromCharacterUpgrade(classType);
    spine->OnAnimationEvent(this, "SpawnThunder", [this] { SpawnThunder(); });
    spine->OnAnimationEvent(this, "Summond", [this] { SpawnSummonedUnit(); });
    ChangeState(State::Summoner);
}

void MageUnit::Think() {
    CheckRotate();
    // A Mage ordered home stops counting towards its next summon, but the rest of its thinking
    // goes on.
    if (Order() != Status::GoHome) CheckToSummonedUnit(kSummonChecksPerSecond);
    RangedFighter::Think();
}

void MageUnit::CheckToSummonedUnit(float rate) {
    if (!summonCheck.IsDue(rate)) return;
    if (std::ssize(SpawmKnife) >= maxSummons) {
        // At the limit the count is held at zero, so a place that comes free is filled only after
        // a whole countDownSkill.
        timeSummoned = 0;
        return;
    }
    timeSummoned += Time().delta * kFramesPerSummonCheck;
    // The count is not cleared here but in SpawnSummonedUnit, so if no summon appears, the next
    // check asks for the state again.
    if (timeSummoned >= Stats().countDownSkill) ChangeState(State::Summoner);
}

void MageUnit::SpawnSummonedUnit() {
    Unit& summon = Spawn(Knife, Position() + Vec2(kSummonDistance * GetSide().forward, 0));
    // The summon appears ahead of the Mage, and its height is held within the lane even if the
    // Mage stands outside it.
    summon.GetObject().position.y = std::clamp(Position().y, kLaneFront, kLaneBack);
    summon.Get<Summoned_Unit>()->mage = this;
    // Default scales of 1 have to be set before InitData: an enemy's summon would otherwise start
    // with zero health.
    summon.characterStats->SetLevelConfigStat({});
    summon.InitData();
    summon.Init();
    SpawmKnife.emplace_back(summon.GetObject());
    manager->dataInGame->Enlist(summon);
    manager->dataInGame->AddSpawnValue(summon, 1);
    if (army == Army::Player && manager->screen) manager->screen->UpdateTotalCurrentValueUnit();

    timeSummoned = 0;
    checkEnemyTarget = false;
    ChangeState(State::Idle);
}

void MageUnit::NormalAttack() {
    checkEnemyTarget = true;
    AfterClip(spine->PlayNormalAttack(characterStats->CurrentAtkSpeed()), [this] { CheckTargetAtkStatus(); });
}

void MageUnit::SpawnThunder() {
    // The target may have died since the clip began, so it is tested again at the moment of
    // release. The bolt is given the place where the target stands now.
    if (HasLivingTarget()) {
        PlaySound(kCastSound);
        Projectile::Spawn<Thuder>(prefabThunder, *this, enemyTarget->Position()).init();
        ChangeState(State::Idle);
    } else {
        AbandonShot();
    }
    // Closes the shot on both paths, whether a bolt flew or not.
    EndShot();
}

void MageUnit::OnThunderKill() {
    // The kill is reported after the cast, when the Mage itself may already be out of action and
    // its state must be left alone.
    if (IsOutOfAction()) return;
    checkMove = true;
    checkEnemyTarget = false;
    CheckTargetAtkStatus();
    // Cleared last, so CheckTargetAtkStatus still runs with the old target in place.
    enemyTarget = nullptr;
}

void MageUnit::ReturnToPost() {
    JoinFormation();
    checkEnemyTarget = false;
    ChangeState(move ? State::Defend : State::Idle);
}

void MageUnit::OnLanded() {
    // Most blows throw a Mage without changing its state, and the clip that it was waiting on is lost.
    ChangeState(State::Idle);
    RangedFighter::OnLanded();
}

void Summoned_Unit::LeaveSummoner() const {
    // Does nothing for a summon that is no longer listed, as after the Mage's Init has emptied the
    // list.
    if (mage) std::erase(mage->Get<MageUnit>()->SpawmKnife, &GetObject());
}

}  // namespace tusk
