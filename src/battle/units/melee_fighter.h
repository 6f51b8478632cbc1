/// The mind of everything that walks up to the nearest enemy and strikes: Warriors, Knights, Giants, a
/// Mage's summons and the skeleton bosses. What a blow and the skill do is left to each.
#pragma once

#include "battle/units/unit.h"

namespace tusk {

/// The enemies within an actor's reach, which is looked at five times a second at most.
class Reach {
public:
    void Update(const CharacterMain& actor);
    bool IsEmpty() const { return boxCheckInRangeAtk.empty(); }

private:
    Throttle throttle;
    Colliders boxCheckInRangeAtk;
};

class MeleeFighter : public Unit {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// There is no listener for the attack order, which it notices by itself.
    void ChangeStatusDefend();
    void ChangeStatusGoHome();

    void NormalAttack() override;
    void CheckTargetAtkStatus() override;
    void CheckTargetDefendStatus() override;

    /// The centres and radii of its two blows.
    Ref<Object> normalAtkPos, activeAtkPos;
    float normalAtkHit = 0;
    float activeAtkHit = 0;

protected:
    using Unit::Unit;

    void EnterNewState() override;
    void ExitCurrentState() override;

    /// The attack clip has reached its blow.
    virtual void ShowHitBox() = 0;
    /// Starts the class's skill.
    virtual void ActiveAttack() = 0;
    virtual bool WantsSkill() const { return isReadyActiveAtk; }
    /// Where it heads while it runs at its target.
    virtual Vec2 ChasePoint() const { return RandomPos(enemyTarget->Position()); }

    /// Whoever stands in the circle of the skill, while that is ready, or else of the normal blow.
    std::vector<CharacterMain*> Victims() const;
    void PlaySkill(const CharacterSpine::Entry& clip);
    Routine ActiveAttackCountdown();
    void CheckTarget();
    void DropDeadTarget();

    float moveAnimSpeed = 1;
    bool isReadyActiveAtk = false;

private:
    void Think() override;
    void ThinkIdle();
    void ThinkRun();
    void ThinkAttack();
    void ThinkDefend();

    /// Attacks if anyone is in reach.
    bool TryAttack();
    void RunAhead();
    CharacterMain* RealTarget() const;
    /// A little above or below the point, so that a crowd does not walk in one line.
    static Vec2 RandomPos(Vec2 point);

    Reach reach;
    bool isSetFormation = false;  ///< It has been back to its post since its last attack.
    bool isCallDefend = false;    ///< The last order that it heard was to defend.
};

}  // namespace tusk
