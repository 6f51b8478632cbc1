/*
 * Runs an actor's life from its blank start to its last hit. BeginLife has to precede InitData,
 * because it blanks the speed that InitData fills in. Each physics step then refreshes the sensed
 * colliders and the size for depth, both throttled, and walks towards the goal. TakeDame lowers
 * the health and marks the actor dead before it calls OnKilled, while KnockBack suspends walking
 * until its jump lands. The flags and the state in ActorLife are what keep these activities out of
 * each other's way.
 */
#include "battle/units/character_main.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/bar.h"
#include "foundation/pool.h"

namespace tusk {
namespace {

constexpr float kSensesPerSecond = 10;
constexpr float kScalingsPerSecond = 3;
constexpr float kSparksPerSecond = 3;
constexpr float kScaleAtTheBack = 0.8f;
constexpr float kChestHeight = 2.6f;

// An actor sets off for a goal farther than the first, and has arrived within the second.
constexpr float kStartDistance = 0.01f;
constexpr float kStopDistance = 0.001f;

constexpr float kKnockBackClipSpeed = 1.6f;
constexpr float kKnockBackSeconds = 1.25f;
constexpr float kImmortalSeconds = 4;

}  // namespace

bool Throttle::IsDue(float rate) {
    const double now = Time().sinceScreenLoad;
    // At a rate of 10 the gap is 0.1 seconds, and the tolerance keeps rounding from putting a job
    // off by a whole step. As last starts at -1, the first call is due even at time 0 for rates of
    // 1 or more.
    if (now - last < 1 / rate - Clock::kTolerance) return false;
    last = now;
    return true;
}

CharacterMain* ActorOf(const Ref<Collider>& collider) {
    return collider ? collider->Get<CharacterMain>() : nullptr;
}

std::vector<CharacterMain*> ActorsOf(const Colliders& colliders) {
    std::vector<CharacterMain*> actors;
    for (const Ref<Collider>& collider : colliders) {
        if (CharacterMain* actor = ActorOf(collider)) actors.push_back(actor);
    }
    return actors;
}

std::vector<CharacterMain*> ActorsWithin(Vec2 centre, float radius, LayerMask layers) {
    return ActorsOf(Use<Physics>().OverlapCircle(centre, radius, layers));
}

void CharacterMain::Describe(Fields& fields) {
    fields("classType", classType)("rarityType", rarityType)("isSummonedUnit", isSummonedUnit);
    fields("SizeAttack", SizeAttack)("attackRange", attackRange)("canKnockBack", canKnockBack);
    fields("audioCl", audioCl)("hitEffect", hitEffect)("landingEffect", landingEffect);
    fields.IfNamed("audioSource", audioSource);
    fields.IfNamed("characterStats", characterStats).IfNamed("spine", spine).IfNamed("mixSkin", mixSkin);
    fields.IfNamed("slider", slider);
}

void CharacterMain::OnCreate() {
    manager = GameManager::Instance();
    enemyAIController = EnemyAIController::Instance();
    layerCheckEnemy = Layer::Named(SideOf(Opposite(army)).layer);
}

void CharacterMain::BeginLife() {
    // This also clears the target, the throttles and the hit flags of the last life, so everything
    // that sets such a field has to come after it.
    static_cast<ActorLife&>(*this) = {};
    // The scale at this moment counts as full size. UpdateScale works from it and not from the
    // current scale, so shrinking does not add up.
    maxScale = GetObject().scale.x;
    moveTarget = Position() + Vec2(attackRange * GetSide().forward, 0);
    Face(army == Army::Enemy);
    if (mixSkin) {
        mixSkin->UpdateBaseSkin();
        mixSkin->UpdateCombinedSkin();
    }
    spine->skeleton->Reset();
    spine->PlayIdle();
}

void CharacterMain::InitData() {
    // The stats come first, since the speed and the bar below are read from them.
    characterStats->InitData(*this);
    speed = characterStats->currentMs;
    slider->color = GetSide().healthColor;
    slider->SetMax(characterStats->maxHp);
    slider->SetValue(characterStats->maxHp);
    // Towers show their bar from the start, and others only once they are hurt.
    slider->SetActive(classType == ClassType::HomeBase);
}

Status CharacterMain::Order() const {
    return army == Army::Player ? manager->status : enemyAIController->statusEnemy;
}

void CharacterMain::ChangeState(State newState) {
    if (newState == state || IsInFinalState() || (isDead && newState != State::Die)) return;
    // The exit hook still sees the old state and the entry hook already sees the new one.
    ExitCurrentState();
    state = newState;
    EnterNewState();
}

void CharacterMain::RemoveListener() {
    Use<EventBus>().UnsubscribeAll(this);
}

void CharacterMain::OnPhysicsStep() {
    UpdateBoxCheckEnemy(kSensesPerSecond);
    UpdateScale(kScalingsPerSecond);
    if (checkMove && !isKnockBack && !IsOutOfAction()) StepTowardsGoal(attackRange, Clock::kStep);
}

void CharacterMain::UpdateBoxCheckEnemy(float rate) {
    // The throttle is asked last, so an actor that is not allowed to sense does not use up its
    // turn.
    if (isDead || classType == ClassType::Miner || !sensing.IsDue(rate)) return;
    const Shape sight = Shape::Circle(Position(), static_cast<float>(SizeAttack));
    Use<Physics>().Overlap(sight, layerCheckEnemy, boxCheckEnemy);
    // This tells an actor that looked and found nobody from one that has not looked yet.
    hasSensed = true;
}

void CharacterMain::UpdateScale(float rate) {
    if (!scaling.IsDue(rate) || !checkMove || isKnockBack) return;
    // Depth runs from 0 at the front to 1 at the back. At y -2.1 it is 6 / 12, or 0.5, which gives
    // 0.9 of the full size.
    const float depth = Clamp01((Position().y - kLaneFront) / (kLaneBack - kLaneFront));
    GetObject().scale = Vec2(maxScale * Lerp(1.f, kScaleAtTheBack, depth));
}

void CharacterMain::StepTowardsGoal(float standOff, float seconds) {
    // A target may be in mid-air, or a post just off the lane; feet stay on it.
    const Vec2 goal{moveTarget.x - standOff * GetSide().forward,
                    std::clamp(moveTarget.y, kLaneFront, kLaneBack)};
    const float distance = Distance(Position(), goal);
    // Two thresholds keep the flag from flickering: 0.005 away, a resting actor stays put but a
    // walking one goes on.
    move = distance > (move ? kStopDistance : kStartDistance);
    if (move) GetObject().position = MoveTowards(Position(), goal, speed * seconds);
}

void CharacterMain::CheckRotate() {
    if (isDead || classType == ClassType::Miner) return;
    const bool watchesTarget = enemyTarget && classType != ClassType::HomeBase && state != State::HomeBase &&
                               manager->status != Status::GoHome;
    const float ahead = (watchesTarget ? enemyTarget->Position().x : moveTarget.x) - Position().x;
    // With the goal at its own x, each army looks the way it marches.
    Face(army == Army::Player ? ahead < 0 : ahead <= 0);
}

void CharacterMain::Face(bool left) {
    GetObject().mirrored = left;
    // Turned twice, the bar fills from the left as ever.
    if (slider) slider->GetObject().mirrored = left;
}

CharacterMain* CharacterMain::RandomSensed() const {
    return ActorOf(Use<Random>().Pick(boxCheckEnemy));
}

void CharacterMain::PlaySound(size_t index) const {
    if (index >= audioCl.size()) return;
    audioSource->clip = audioCl[index];
    audioSource->Play();
}

void CharacterMain::AfterClip(const CharacterSpine::Entry& clip, std::function<void()> then) {
    if (clip) {
        clip->completed.Connect(this, std::move(then));
    } else {
        then();
    }
}

void CharacterMain::TakeDame(float damage, CharacterMain* main) {
    if (IsOutOfAction()) return;
    // A hit of 50 with 10 blocked takes 40.
    characterStats->currentHp -= damage - characterStats->CurrentDamageBlockByTech(damage);
    RefreshHealthBar();
    ShowSpark(main);
    if (mixSkin) {
        mixSkin->UpdateCharacterSkin();
        mixSkin->UpdateCombinedSkin();
    }
    if (!characterStats->IsDead()) return;

    if (manager->savedailyquest) manager->savedailyquest->upmissionkill(classType);
    // Set before OnKilled, so that a state change made there can only lead to Die and later hits
    // are ignored.
    isDead = true;
    // Off its army's layer, it is no longer found by searches for that army.
    GetObject().layer = {};
    enemyTarget = nullptr;
    if (main) main->enemyTarget = nullptr;
    OnKilled();
}

void CharacterMain::RefreshHealthBar() {
    slider->SetValue(characterStats->currentHp);
    const bool isHurt = characterStats->currentHp < characterStats->maxHp;
    // At full health the bar is left as it was, shown or hidden.
    if (isHurt) slider->SetActive(!characterStats->IsDead());
}

void CharacterMain::ShowSpark(const CharacterMain* attacker) {
    if (!hitEffect || !sparking.IsDue(kSparksPerSecond)) return;
    const Vec2 from = (attacker ? attacker->Position() : Position()) + Vec2(0, kChestHeight);
    Rect body = Get<Collider>()->WorldShape().bounds;
    // Except on a tower, the spark stays on the upper half: a body from y 0 to 4 is cut to 2 to 4
    // before the point nearest the attacker's chest is taken.
    if (classType != ClassType::HomeBase) body.min.y = body.Centre().y;
    SmartPool::Spawn(hitEffect, body.Nearest(from));
}

bool CharacterMain::CanBeKnockedBack() const {
    // The blow that kills still throws its victim; one that a black hole holds stays in its grip.
    return canKnockBack && !isImmortal && (isDead ? state == State::Die : !IsInFinalState());
}

void CharacterMain::KnockBack() {
    isKnockBack = true;
    if (!isDead) spine->PlayKnockBack(kKnockBackClipSpeed);
    StartRoutine(ImmortalCountdown());

    Random& random = Use<Random>();
    const float back = random.Float(12, 15);
    const float aside = random.Float(-5, 5);
    const float height = random.Float(2, 3);
    // Backwards is against the marching direction, so a player's unit is thrown towards negative x
    // and an enemy towards positive x.
    Vec2 landing = Position() - Vec2(back, aside) * GetSide().forward;
    // A throw that would leave the lane keeps its present height on it: from y 3, a sideways shift
    // of 4 would end at 7, beyond 3.9, so it lands at 3.
    if (landing.y < kLaneFront || landing.y > kLaneBack) landing.y = Position().y;

    tween::Jump(GetObject(), landing, height, 1, kKnockBackSeconds)
        .OnComplete([self = Ref<CharacterMain>(this)] {
            if (!self) return;
            self->isKnockBack = self->checkAttack = false;
            SmartPool::Spawn(self->landingEffect, self->Position());
            // A victim that died of the blow or in mid-air still lands, but takes up nothing
            // afterwards.
            if (!self->IsOutOfAction()) self->OnLanded();
        });
}

Routine CharacterMain::ImmortalCountdown() {
    // The 4 seconds count from the throw, which itself takes 1.25, so about 2.75 are left after
    // the landing.
    isImmortal = true;
    co_await WaitSeconds(kImmortalSeconds);
    isImmortal = false;
}

void CharacterMain::OnContact(Collider& other) {
    // An attacker that has come as far as the other side's gate makes for its tower.
    if (other.GetObject().tag != SideOf(Opposite(army)).houseTag || Order() != Status::Attack) return;
    HomeBase& tower = manager->TowerOf(Opposite(army));
    enemyTarget = &tower;
    moveTarget = tower.Position();
}

}  // namespace tusk
