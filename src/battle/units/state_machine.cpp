/*
 * Runs a unit through idling, running, attacking, dying and being knocked back, with an object for
 * each that decides when to give way to another. On each frame the current state tests for a
 * switch, while the physics step refreshes the sensed colliders and walks the unit towards
 * MoveTarget. The states keep no data of their own and work through the machine's fields, chiefly
 * Enemytarget, MoveTarget, CheckEnemyTarget and checkmove. Damage comes in through TakeDame, which
 * may force a knock-back and marks a death that the next frame update turns into the die state.
 */
#include "battle/units/state_machine.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "battle/units/mage.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

constexpr std::string_view kSummonedTag = "Summoned";

// Takes no account of the unit's army: every machine reads the same status.
Status PlayerOrder() {
    return GameManager::Instance().status;
}

class CharacterIdleState final : public CharacterBaseState {
public:
    using CharacterBaseState::CharacterBaseState;

    ActionStates Kind() const override { return ActionStates::Idle; }
    void EnterState() override { ctx.spine->PlayIdle(); }

    void CheckSwitchState() override {
        const bool isRetreating = PlayerOrder() == Status::GoHome;
        const bool isFree = !ctx.CheckEnemyTarget && !isRetreating;
        const int sensed = static_cast<int>(ctx.BoxCheckEnemy.size());

        // The last of several is never drawn.
        if (isFree && sensed > 0)
            ctx.Enemytarget = ctx.BoxCheckEnemy[Use<Random>().Int(0, sensed - 1)]->GetObject();
        // Ground still to cover comes before a fight, even with enemies sensed. A retreating unit
        // may run although it is engaged. The target drawn above does not bind the run state,
        // which takes the first collider sensed.
        if (ctx.move && (isFree || isRetreating)) {
            SwitchState(factory.Run());
        } else if (isFree && sensed > 0) {
            SwitchState(factory.NormalAttack());
        }
    }
};

class CharacterRunState final : public CharacterBaseState {
public:
    using CharacterBaseState::CharacterBaseState;

    ActionStates Kind() const override { return ActionStates::Run; }
    void EnterState() override { ctx.spine->PlayRun(); }

    void CheckSwitchState() override {
        if (!ctx.CheckEnemyTarget && PlayerOrder() != Status::GoHome && !ctx.BoxCheckEnemy.empty()) {
            ctx.Enemytarget = ctx.BoxCheckEnemy.front()->GetObject();
            SwitchState(factory.NormalAttack());
        } else if (!ctx.move) {
            SwitchState(factory.Idle());
        }
    }
};

class CharacterNormalAttackState final : public CharacterBaseState {
public:
    using CharacterBaseState::CharacterBaseState;

    ActionStates Kind() const override { return ActionStates::NormalAttack; }

    void EnterState() override {
        // Keeps the idle and run states from engaging until Retarget clears it.
        ctx.CheckEnemyTarget = true;
        const auto clip = ctx.spine->PlayNormalAttack(ctx.characterStats->CurrentAtkSpeed());
        if (!clip || !ctx.Enemytarget) return;
        // The blow falls when the clip completes, not when it starts, so the target is tested
        // again: it may be gone by then.
        clip->completed.Connect(&ctx, [this] {
            if (ctx.Enemytarget) Strike(ctx.Enemytarget->Get<CharacterStateMachine>());
            Retarget();
        });
    }

private:
    void Strike(CharacterStateMachine* victim) {
        if (!victim) return;
        const float distance = Distance(ctx.GetObject().position, victim->GetObject().position);
        // Measured at the end of the clip, so a victim that has moved out of SizeAttack by then
        // takes no damage. It is still checked for death below.
        if (distance <= static_cast<float>(ctx.SizeAttack)) {
            const CharacterStats& stats = *ctx.characterStats;
            const float damage = stats.CurrentDamage();
            // The blocked part is worked out from the attacker's own stats: a damage of 50 with 10
            // blocked arrives as 40.
            victim->TakeDame(damage - stats.CurrentDamageBlockByTech(stats.CurrentDamage()), &ctx);
        }
        if (!victim->isDead) return;
        // The victim's layer is what it senses, so an empty one leaves it no enemies to find.
        victim->layer = {};
        // Must happen before Retarget, which runs next and tells by an empty Enemytarget that a
        // new goal is needed.
        ctx.Enemytarget = nullptr;
        ctx.checkmove = true;
        // The tag is tested first because only a summoned unit is expected to have the component
        // that is dereferenced here.
        if (victim->GetObject().tag == kSummonedTag) victim->Get<Summoned_Unit>()->LeaveSummoner();
    }

    void Retarget() {
        GameManager& manager = GameManager::Instance();
        const bool isAlone = ctx.BoxCheckEnemy.empty();
        // With nobody sensed and no target left, the order decides: a defender runs back to the
        // formation, an attacker makes for the statue.
        if (isAlone && !ctx.Enemytarget && manager.status == Status::Defender) {
            SwitchState(factory.Run());
            return manager.SetUpFormation();
        }
        ctx.CheckEnemyTarget = false;
        if (isAlone && !ctx.Enemytarget && manager.status == Status::Attack) {
            ctx.Enemytarget = manager.statue->GetObject();
            return SwitchState(factory.Run());
        }
        ctx.checkmove = true;
        if (isAlone && ctx.Enemytarget) {
            // A target that is still set but no longer sensed is followed to where it stands now;
            // the position is copied once.
            ctx.MoveTarget = ctx.Enemytarget->position;
            return SwitchState(factory.Run());
        }
        if (!ctx.Enemytarget) manager.SetUpFormation();
        // Idle looks at the sensed enemies on its next update and can start the next attack from
        // there.
        SwitchState(factory.Idle());
    }
};

class CharacterDieState final : public CharacterBaseState {
public:
    using CharacterBaseState::CharacterBaseState;

    ActionStates Kind() const override { return ActionStates::Die; }

    void EnterState() override {
        ctx.spine->PlayDie();
        // The object is switched off after three seconds, not destroyed.
        tween::Delay(&ctx, 3, [this] { ctx.SetActive(false); });
    }
};

class CharacterKnockBackState final : public CharacterBaseState {
public:
    using CharacterBaseState::CharacterBaseState;

    ActionStates Kind() const override { return ActionStates::KnockBack; }

    void EnterState() override {
        if (ctx.classType == ClassType::HomeBase) return;
        // Three times the length over the duration: the defaults of 3 and 1 give 3 * 3 / 1 = 9.
        const float speed = 3 * ctx.knockBackLength / ctx.knockBackDuration;
        ctx.rigi->velocity = {ctx.GetObject().mirrored ? speed : -speed, 0};
        // Without a track the flag is false, so the next update already sends the unit back to
        // Idle. With one, the flag also stops the walking in OnPhysicsStep.
        ctx.isKnockBack = static_cast<bool>(ctx.knockBackTrack);
        if (ctx.isKnockBack) ctx.knockBackTrack->completed.Connect(&ctx, [this] { ctx.isKnockBack = false; });
    }

    void CheckSwitchState() override {
        if (ctx.isKnockBack) return;
        ctx.CheckEnemyTarget = false;
        SwitchState(factory.Idle());
    }
};

}  // namespace

TUSK_COMPONENT(CharacterStateMachine);

void CharacterBaseState::SwitchState(CharacterBaseState& newState) {
    ExitState();
    // An EnterState must not switch states itself: CurrentState is written after it returns and
    // would overwrite the inner choice.
    newState.EnterState();
    ctx.CurrentState = &newState;
}

void CharacterBaseState::ForceState(CharacterBaseState* state) {
    // A null state is ignored, and the current one is then not left.
    if (!state) return;
    ExitState();
    ctx.CurrentState = state;
    state->EnterState();
}

// The order must match ActionStates, because Of uses the enum's value as the index: KnockBack is 4
// and so has to come fifth.
CharacterStateFactory::CharacterStateFactory(CharacterStateMachine& context)
    : states{std::make_unique<CharacterIdleState>(context, *this),
             std::make_unique<CharacterRunState>(context, *this),
             std::make_unique<CharacterNormalAttackState>(context, *this),
             std::make_unique<CharacterDieState>(context, *this),
             std::make_unique<CharacterKnockBackState>(context, *this)} {}

void CharacterStateMachine::Describe(Fields& fields) {
    fields("classType", classType)("rarityType", rarityType)("army", army)("layer", layer);
    fields("SizeAttack", SizeAttack)("speed", speed)("knockBackLength", knockBackLength);
    fields("knockBackDuration", knockBackDuration)("characterStats", characterStats)("spine", spine);
    fields("mixSkin", mixSkin)("rigi", rigi);
}

void CharacterStateMachine::OnStart() {
    if (const auto& screen = GameManager::Instance().screen) screen->UpdateTotalCurrentValueUnit();
}

void CharacterStateMachine::OnFrame() {
    CurrentState->UpdateState();
    // Tested after the state's own update, so death overrides a switch made in the same frame.
    if (isDead) CurrentState->SwitchState(states.Die());
}

void CharacterStateMachine::OnPhysicsStep() {
    Object& object = GetObject();
    // Sensing goes on even when the unit may not walk, since the states choose their targets from
    // this list.
    Use<Physics>().Overlap(Shape::Circle(object.position, static_cast<float>(SizeAttack)), layer,
                           BoxCheckEnemy);
    if (!checkmove || isKnockBack) return;
    if (classType != ClassType::Giant && object.tag != kSummonedTag) ScaleByDepth();

    // The unit stops this far short of MoveTarget, on the side it comes from. With MoveTarget at x
    // = 20 and a forward of 1, a Miner stops at 19 and the others at 15.
    const float reach = classType == ClassType::Miner ? 1 : 5;
    const Vec2 goal = MoveTarget - Vec2(reach * SideOf(army).forward, 0);
    // The states read move to tell whether it is still under way. It keeps its last value when the
    // early return above is taken.
    move = Distance(object.position, goal) > 0.01f;
    if (move) object.position = MoveTowards(object.position, goal, speed * Clock::kStep);
}

/// Three bands of the lane have a size; between and behind them it keeps the one that it has.
void CharacterStateMachine::ScaleByDepth() const {
    Object& object = GetObject();
    const float y = object.position.y;
    // The bounds are strict: a y of -9.5 gives 0.6, while -10 or exactly -9 falls in no band and
    // changes nothing.
    if (y < -10.1f) object.scale = Vec2(0.7f);
    if (y > -9.9f && y < -9) object.scale = Vec2(0.6f);
    if (y > -9 && y < -7) object.scale = Vec2(0.5f);
}

void CharacterStateMachine::TakeDame(float damage, const CharacterStateMachine* attacker) {
    // isImmortal spares a unit only the knock-back; the damage below is applied all the same.
    const bool isGiantsBlow = attacker && attacker->classType == ClassType::Giant;
    if (isGiantsBlow && classType != ClassType::Giant && !isImmortal)
        CurrentState->ForceState(&states.KnockBack());

    characterStats->ChangeHealth(false, damage);
    // A HomeBase skips the skin refresh, so it needs no mixSkin.
    if (classType != ClassType::HomeBase) {
        mixSkin->UpdateCharacterSkin();
        mixSkin->UpdateCombinedSkin();
    }
    if (!characterStats->IsDead()) return;
    isDead = true;
    // An empty layer keeps the dead from being sensed. The die state itself is left to OnFrame.
    GetObject().layer = {};
    const auto& screen = GameManager::Instance().screen;
    if (classType == ClassType::HomeBase && screen) screen->ShowWinPopup();
}

}  // namespace tusk
