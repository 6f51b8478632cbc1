/// An actor that comes out of a pool, serves one army and goes back: every class but the towers and their
/// archers. Whoever places one spawns it, gives it its stats and a goal, and then calls Init.
#pragma once

#include "battle/units/character_main.h"

namespace tusk {

class FreezeSpell;

class Unit : public CharacterMain {
public:
    /// Takes one from its pool, as new and on no army's layer yet.
    static Unit& Spawn(const Template& original, Vec2 position, float scale = 1);

    void Describe(Fields& fields) override;

    /// Sets it going. Whatever this subscribes to ends when it goes back to its pool.
    virtual void Init() = 0;

    /// From here on the other army can sense and hit it.
    void JoinArmyLayer() const;

    /// A goal so far ahead that it never arrives.
    Vec2 ForwardTarget() const;

    void ChangeStatusWin() { ChangeState(State::Win); }
    void ChangeStatusLose() { ChangeState(State::Lose); }

    /// The freeze spell: ice, and no thinking, moving or animation. Death thaws it.
    void SetFrozen(bool frozen);

    /// A black hole has caught it. It is dead from now on, and gone when it has been dragged there.
    void Seize(Vec2 centre);
    bool IsSeized() const { return isSeized; }
    /// Neither a frozen unit nor a seized one acts; only a frozen one is still alive.
    bool IsFrozen() const { return !IsEnabled() && !isSeized; }

    /// Leaves the battle and the field at once, without a death. One that has already left stays as it is.
    void Vanish();

    /// The battle is being cleared away; its figure goes with the screen.
    void Dismiss();

    int NumberOder = 0;  ///< Its group in the formation, from 0 to 9; any other takes no post.
    int width = 1;
    int spawnValue = 0;  ///< What it has added to its army's total.

    /// What shows while a spell acts on it. Each class has only those that it can get.
    Ref<Object> warriorSpellEff, knightSpellEff, giantSpellEff, minerSpellEff;
    Ref<FreezeSpell> freezeSpellEff;

protected:
    using CharacterMain::CharacterMain;

    /// Every frame while it is in action and time runs.
    virtual void Think() = 0;

    /// It is being booked out, by death or otherwise.
    virtual void OnLeaveBattle() {}

    /// These see to Die, Win, Lose and Freeze, which are alike for all; a class passes on what it does not
    /// handle itself.
    void EnterNewState() override;
    void ExitCurrentState() override;
    void OnKilled() override;

    /// Subscribes to a broadcast, which it ignores once it is out of action.
    void Obey(std::string_view broadcast, std::function<void()> answer);

    /// Enters Win or Lose if the battle has been decided.
    bool AcceptOutcome();

    /// One of its army's house points, and that much farther back.
    Vec2 HomePoint(float behind) const;
    void JoinFormation() const;

    /// The bosses share one looping sound of heavy steps.
    static void SetMarchSound(bool playing);
    bool IsInMarchingState() const {
        return state == State::Run || state == State::Defend || state == State::HomeBase;
    }

private:
    void OnFrame() final;
    void LeaveBattle();
    void Halt();
    void EnterDie();
    void ShowSpellEffects(bool shown) const;

    Template arrivalEffect;
    bool hasLeftBattle = false;
    bool isSeized = false;
};

/// The unit that a collider belongs to, if it is one of that army's.
Unit* UnitOf(const Collider& collider, Army army);

}  // namespace tusk
