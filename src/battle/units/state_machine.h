/// A second, self-contained way to drive a unit, with an object for each state. The battle's own units
/// are CharacterMains, and no spawner sets one of these up.
#pragma once

#include "battle/units/character_main.h"

namespace tusk {

class CharacterStateFactory;
class CharacterStateMachine;

enum class ActionStates { Idle, Run, NormalAttack, Die, KnockBack };

class CharacterBaseState {
public:
    CharacterBaseState(CharacterStateMachine& ctx, CharacterStateFactory& factory)
        : ctx(ctx), factory(factory) {}
    virtual ~CharacterBaseState() = default;

    virtual ActionStates Kind() const = 0;
    virtual void EnterState() = 0;
    virtual void UpdateState() { CheckSwitchState(); }
    virtual void ExitState() {}
    virtual void CheckSwitchState() {}
    virtual void InitSubState() {}

    /// The new state becomes current after it has been entered, or when forced, before.
    void SwitchState(CharacterBaseState& newState);
    void ForceState(CharacterBaseState* state);

protected:
    CharacterStateMachine& ctx;
    CharacterStateFactory& factory;
};

/// Owns one state of each kind for its machine.
class CharacterStateFactory {
public:
    explicit CharacterStateFactory(CharacterStateMachine& context);

    CharacterBaseState& Idle() const { return Of(ActionStates::Idle); }
    CharacterBaseState& Run() const { return Of(ActionStates::Run); }
    CharacterBaseState& NormalAttack() const { return Of(ActionStates::NormalAttack); }
    CharacterBaseState& Die() const { return Of(ActionStates::Die); }
    CharacterBaseState& KnockBack() const { return Of(ActionStates::KnockBack); }

private:
    CharacterBaseState& Of(ActionStates kind) const { return *states[static_cast<size_t>(kind)]; }

    std::array<std::unique_ptr<CharacterBaseState>, 5> states;
};

/// Whoever places one calls InitData on its stats.
class CharacterStateMachine final : public Component, public ActorIdentity {
public:
    void Describe(Fields& fields) override;

    /// Nothing is blocked here. A Giant's blow knocks any other class back.
    void TakeDame(float damage, const CharacterStateMachine* attacker);

    CharacterBaseState* CurrentState = nullptr;

    Ref<CharacterStats> characterStats;
    Ref<CharacterSpine> spine;
    Ref<MixAndMatchSkin> mixSkin;
    Ref<Body> rigi;
    LayerMask layer;     ///< What it senses.
    int SizeAttack = 0;  ///< How far it senses and hits.
    float speed = 0;
    float knockBackLength = 3;
    float knockBackDuration = 1;
    Ref<TrackEntry> knockBackTrack;  ///< If there is one, a knock-back lasts until it completes.

    Colliders BoxCheckEnemy;
    Ref<Object> Enemytarget;
    Vec2 MoveTarget{};
    bool move = false;
    bool checkmove = true;
    bool CheckEnemyTarget = false;  ///< It is engaged.
    bool isDead = false;
    bool isKnockBack = false;
    bool isImmortal = false;

private:
    void OnCreate() override { CurrentState = &states.Idle(); }
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ScaleByDepth() const;

    CharacterStateFactory states{*this};
};

}  // namespace tusk
