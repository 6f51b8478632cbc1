/// The mind of everything that stands off and shoots at a random enemy in sight: Rangers, Mages and their
/// two bosses. What they shoot is left to each, and their small differences of habit are Traits.
#pragma once

#include "battle/units/unit.h"

namespace tusk {

class RangedFighter : public Unit {
public:
    /// The defaults are what most of the eight do.
    struct Traits {
        Army army;
        /// How far behind its house point it shelters.
        float shelterDepth = 20;
        /// What it does when it has reached its post with enemies in sight.
        State stateAtPost = State::Idle;
        /// A defender whose shot finds its target dead, or gone, goes on in these.
        State stateAfterDeadTarget = State::Defend;
        State stateAfterNoTarget = State::Defend;
        /// A defender means to step level with its target before it shoots.
        bool linesUp = false;
        /// It finishes a shot although nothing is in sight any more.
        bool finishesBlindShot = false;
        /// An attacker that stands right on its line aims to march on only when nothing is in sight.
        bool lingersOnLine = false;
        /// It stays in Run while it stands, as long as it has a target.
        bool runsOnTheSpot = false;
        /// It looks for a new order while it retreats, besides listening for one.
        bool watchesOrdersFromHome = false;
        /// The attack order sends it at the tower even from the middle of a shot.
        bool breaksOffToMarch = false;
        /// It cheers as soon as a guided battle's tower falls.
        bool hearsTutorialDone = false;
    };

    void Init() override;

    void ChangeDefendStatus();
    void ChangeStatusAttack();
    void ChangeStatusGoHome() { ChangeState(State::HomeBase); }

protected:
    explicit RangedFighter(const Traits& traits) : Unit(traits.army), traits(traits) {}

    void Think() override;
    void EnterNewState() override;
    void ExitCurrentState() override;
    void OnLanded() override;

    virtual void ThinkIdle();
    /// A defender that is short of its line has lost its target in mid-shot.
    virtual void ReturnToPost() { ChangeState(State::Defend); }

    /// How far it is beyond the line that it holds while defending; negative when short of it.
    float PastPivot() const;
    bool CanEngage() const { return !checkEnemyTarget && Order() != Status::GoHome; }
    bool HasLivingTarget() const { return enemyTarget && !enemyTarget->isDead; }

    /// Its shot has come and there is nobody to aim at: back to its order.
    void AbandonShot();
    /// The last step of every shot.
    void EndShot();
    /// For the casters, whose summoning clip does the rest.
    void StartSummoning();

    const Traits traits;

private:
    void ThinkRun();
    void ThinkNormalAttack();
    void ThinkDefend();
    void ThinkHomeBase();
    void Engage();
    Vec2 MarchTarget() const;
};

}  // namespace tusk
