/*
 * Carries a unit from its spawning to its end. Spawn takes an object from the pool and resets what
 * an earlier life may have left on it; after that OnFrame and the Obey handlers drive it while it
 * is in action. It can end by being killed, by being seized and vanishing, or by being dismissed.
 * The first two go through LeaveBattle, whose accounting hasLeftBattle limits to once a life,
 * while a dismissal skips it.
 */
#include "battle/units/unit.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/view_effects.h"
#include "engine/tween/tween.h"
#include "engine/ui/bar.h"
#include "foundation/game_save.h"
#include "foundation/music_manager.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

constexpr float kMarchDistance = 300;
constexpr float kCorpseSeconds = 3;
constexpr float kCorpseFadeSeconds = 0.5f;
constexpr float kSeizeSeconds = 3;

/// The first defeat of a boss puts its spell in the shop.
void UnlockBoss(ClassType boss) {
    // Any class but the first two lands on the mage boss's flag, so the caller must pass a boss.
    // EnterDie tests IsBoss first.
    const SavedBool& unlocked = boss == ClassType::SkeletonBoss ? GameSave::IsUnlockSkeletonBoss
                                : boss == ClassType::RangerBoss ? GameSave::IsUnlockRangerBoss
                                                                : GameSave::IsUnlockMageBoss;
    if (!unlocked) unlocked = true;
}

}  // namespace

Unit* UnitOf(const Collider& collider, Army army) {
    return collider.GetObject().tag == SideOf(army).tag ? collider.Get<Unit>() : nullptr;
}

Unit& Unit::Spawn(const Template& original, Vec2 position, float scale) {
    Object& object = *Ref<Object>(SmartPool::Spawn(original, position, 0, Vec2(scale)));
    Unit& unit = *Ref<Unit>(object.Get<Unit>());
    object.tag = unit.GetSide().tag;
    // It belongs to no layer until JoinArmyLayer gives it its army's.
    object.layer = {};
    // The corpse fade leaves a reused object at opacity 0.
    object.opacity = 1;
    unit.hasLeftBattle = unit.isSeized = false;
    unit.spawnValue = 0;
    unit.ShowSpellEffects(false);
    // Freezing and seizing disable the component, so a reused unit may come back disabled.
    unit.SetEnabled(true);
    unit.manager->manualUpdate->Init(*unit.spine->skeleton);
    unit.BeginLife();
    SmartPool::Spawn(unit.arrivalEffect, position);
    return unit;
}

void Unit::Describe(Fields& fields) {
    CharacterMain::Describe(fields);
    fields("NumberOder", NumberOder)("width", width)("arrivalEffect", arrivalEffect);
    fields.IfNamed("freezeSpellEff", freezeSpellEff);
    fields.IfNamed("warriorSpellEff", warriorSpellEff).IfNamed("knightSpellEff", knightSpellEff);
    fields.IfNamed("giantSpellEff", giantSpellEff).IfNamed("minerSpellEff", minerSpellEff);
}

void Unit::ShowSpellEffects(bool shown) const {
    for (const Ref<Object>& effect : {warriorSpellEff, knightSpellEff, giantSpellEff, minerSpellEff}) {
        if (effect) effect->SetActive(shown);
    }
    if (freezeSpellEff) freezeSpellEff->SetActive(shown);
}

void Unit::JoinArmyLayer() const {
    GetObject().layer = Layer::Named(GetSide().layer);
}

Vec2 Unit::ForwardTarget() const {
    // From x = 40 with a forward of -1 the goal is 40 - 300 = -260.
    return Position() + Vec2(kMarchDistance * GetSide().forward, 0);
}

Vec2 Unit::HomePoint(float behind) const {
    // Subtracting along forward puts the point behind the house: 20 behind with a forward of 1
    // lowers x by 20.
    return manager->RandomHousePoint(army) - Vec2(behind * GetSide().forward, 0);
}

void Unit::JoinFormation() const {
    manager->SetUpFormation(army);
}

void Unit::SetMarchSound(bool playing) {
    MusicManager& music = MusicManager::Instance();
    playing ? music.PlaySingle(MusicDB::Instance().Bossmove) : music.stopSoundBoss();
}

void Unit::Obey(std::string_view broadcast, std::function<void()> answer) {
    Use<EventBus>().Subscribe(broadcast, this, [this, answer = std::move(answer)] {
        // Tested when the broadcast arrives, not when subscribing, so a unit that has fallen since
        // stays silent.
        if (!IsOutOfAction()) answer();
    });
}

bool Unit::AcceptOutcome() {
    if (Order() == Status::Win) ChangeStatusWin();
    if (Order() == Status::Lose) ChangeStatusLose();
    // Also true when the final state was reached before this call.
    return IsInFinalState();
}

void Unit::OnFrame() {
    // Nothing is decided while game time stands still.
    if (!IsOutOfAction() && Time().delta > 0) Think();
}

void Unit::EnterNewState() {
    switch (state) {
        case State::Die: return EnterDie();
        case State::Win: Halt(); return spine->PlayWin();
        case State::Lose: Halt(); return spine->PlayDie();
        case State::Freeze: return spine->PauseAnim();
        // A subclass has to handle its own states and pass on only those listed here.
        default: throw std::out_of_range(std::string("this class has no state ").append(NameOf(state)));
    }
}

void Unit::ExitCurrentState() {
    if (state == State::Freeze) spine->ResumeAnim();
}

void Unit::Halt() {
    // Thawing comes first, because a paused animation would hold up the clip that is played after
    // Halt.
    SetFrozen(false);
    ShowSpellEffects(false);
    slider->SetActive(false);
    enemyTarget = nullptr;
    boxCheckEnemy.clear();
    moveTarget = Position();
    checkMove = checkAttack = false;
}

void Unit::OnKilled() {
    // Done before the state changes, so the unit is already discharged when EnterDie has the enemy
    // AI check its status.
    LeaveBattle();
    ChangeState(State::Die);
}

void Unit::EnterDie() {
    Halt();
    spine->PlayDie();
    if (army == Army::Player) {
        if (IsTrainable(classType)) manager->dataInGame->CheckClassBuff(classType);
    } else {
        if (classType != ClassType::Miner) enemyAIController->CheckEnemyBehaviorStatus();
        if (IsBoss(classType)) UnlockBoss(classType);
    }
    // The fade waits 3 - 0.5 = 2.5 seconds and takes 0.5, so it ends at 3, the same figure as the
    // delay before the despawn.
    tween::Fade(GetObject(), 0, kCorpseFadeSeconds).After(kCorpseSeconds - kCorpseFadeSeconds).OnRealTime();
    tween::Delay(this, kCorpseSeconds, [this] { SmartPool::Despawn(GetObject()); });
}

void Unit::LeaveBattle() {
    // A second call finds the flag set and returns, so a unit is discharged and counted as lost
    // only once. Spawn clears the flag for the next life.
    if (std::exchange(hasLeftBattle, true)) return;
    manager->dataInGame->Discharge(*this);
    OnLeaveBattle();
    if (army == Army::Enemy) enemyAIController->OnUnitLost();
    if (manager->screen) manager->screen->UpdateTotalCurrentValueUnit();
}

void Unit::SetFrozen(bool frozen) {
    // A seized unit is left alone both ways, so a thaw cannot enable it again. Thawing a unit that
    // is out of action is allowed, because Halt needs it for the dying.
    if (isSeized || (frozen && IsOutOfAction())) return;
    SetEnabled(!frozen);
    frozen ? spine->PauseAnim() : spine->ResumeAnim();
    if (!freezeSpellEff) return;
    freezeSpellEff->SetActive(frozen);
    if (frozen) freezeSpellEff->PlayFreeze();
}

void Unit::Seize(Vec2 centre) {
    if (IsOutOfAction()) return;
    // hasLeftBattle stays false here, so that Vanish can still do the leaving.
    isDead = isSeized = true;
    spine->PlayIdle();
    slider->SetActive(false);
    SetEnabled(false);
    StopAllRoutines();
    // Must come before the move and the scaling below, or it would end those too.
    tween::KillAll(&GetObject());

    // The hole's centre usually takes it sooner, but the hole may close first.
    tween::Move(GetObject(), centre, kSeizeSeconds).OnComplete([self = Ref<Unit>(this)] {
        // The reference is tested because the unit may be gone before the move completes.
        if (self) self->Vanish();
    });
    tween::Scale(GetObject(), GetObject().scale * 0.3f, kSeizeSeconds);
}

void Unit::Vanish() {
    // Whichever comes first, the hole's centre or the end of the move, takes the unit; the other
    // finds the flag set and does nothing.
    if (hasLeftBattle) return;
    // The state is left without another being entered, so a paused animation is resumed before the
    // object returns to the pool.
    ExitCurrentState();
    isDead = true;
    GetObject().layer = {};
    LeaveBattle();
    SmartPool::Despawn(GetObject());
}

void Unit::Dismiss() {
    RemoveListener();
    // Setting hasLeftBattle directly makes a later LeaveBattle or Vanish return at once, so the
    // unit is neither discharged nor reported to the enemy AI as lost.
    isDead = hasLeftBattle = true;
    GetObject().layer = {};
    Remove();
}

}  // namespace tusk
