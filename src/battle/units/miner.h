/// The economy. A miner holds one slot of a mine for life: it walks there, digs until its bag is full,
/// carries the bag to its army's gate and comes back. It never fights.
#pragma once

#include "battle/units/unit.h"

namespace tusk {

class GoldMap;

class MinerUnit : public Unit {
public:
    void Init() override;

    /// Heads for its slot, after finding one if it has none.
    virtual void StartMiner();
    void CheckTargetAtkStatus() override { StartMiner(); }

    float Bag() const { return goldCount; }

    Ref<GoldMap> gold;         ///< The mine that holds its slot.
    Ref<Object> tranformGold;  ///< The slot's point.

protected:
    using Unit::Unit;

    enum Sounds { kDigSound, kDepositSound };

    void OnContactEnd(Collider& other) override;

    virtual float DigSpeed() const { return characterStats->CurrentAtkSpeed(); }
    virtual void Deposit(int amount) = 0;
    /// Where a retreat first sends it, and where it goes on to from the gate.
    virtual Vec2 RetreatTarget() const = 0;
    virtual Vec2 Shelter() const = 0;

    bool IsRetreating() const { return Order() == Status::GoHome; }
    Vec2 RandomDropPoint() const;
    void RunTo(Vec2 goal);
    void Retreat();

    float mineSize = 0;

private:
    enum class Errand { ToMine, Digging, ToGate };

    void Think() override;
    void OnContact(Collider& other) override;
    void OnLanded() override;
    void OnLeaveBattle() override;

    void ReturnToSlot();
    bool FindSlot();
    bool IsAtMine() const;
    bool HoldsQuickSlot() const;
    void BeginDigging();
    Routine Slow();
    void DigGold();
    void OnEndDig();
    void EmptyBag();
    void UpdateRotate();

    std::vector<Vec2> House;  ///< Its army's drop points.
    Vec2 tranformHouse{};     ///< The one that it uses.
    Errand errand = Errand::ToMine;
    float goldCount = 0;
    bool checkTransformGold = false;  ///< It has answered the present retreat.
    Throttle glancing;
};

/// It has the player's technology, aura and spell, and pays into the battle screen.
class Miner final : public MinerUnit {
public:
    Miner() : MinerUnit(Army::Player) {}
    void Init() override;

private:
    void OnContactEnd(Collider& other) override;
    float DigSpeed() const override;
    void Deposit(int amount) override;
    Vec2 RetreatTarget() const override { return Shelter(); }
    Vec2 Shelter() const override { return HomePoint(10); }
};

class MinerEnemy final : public MinerUnit {
public:
    MinerEnemy() : MinerUnit(Army::Enemy) {}
    void Init() override;
    void StartMiner() override;

private:
    void Deposit(int amount) override;
    Vec2 RetreatTarget() const override { return RandomDropPoint(); }
    Vec2 Shelter() const override { return HomePoint(0); }
};

}  // namespace tusk
