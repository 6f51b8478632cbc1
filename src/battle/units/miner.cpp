/*
 * Moves a miner round a loop of errands: to its slot, digging, to the gate with the bag, and back.
 * Contacts with the mine and the gate carry the loop forward, and the end of each digging clip
 * either starts the next one or sends the miner off. Think stands beside this, to start and end a
 * retreat and to look for a slot while there is none. The two armies differ in bag size, digging
 * speed, retreat and where the gold goes.
 */
#include "battle/units/miner.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/gold_map.h"
#include "engine/core/random.h"

namespace tusk {
namespace {

constexpr float kGlancesPerSecond = 10;
constexpr float kWalkToFarSlotSeconds = 1;
constexpr float kAuraDigSpeed = 1.1f;

}  // namespace

TUSK_COMPONENT(Miner);
TUSK_COMPONENT(MinerEnemy);

void MinerUnit::Init() {
    gold = nullptr;
    tranformGold = nullptr;
    errand = Errand::ToMine;
    goldCount = 0;
    // One that joins during a retreat counts it as answered, so Think does not call Retreat but
    // does send it to work once the retreat is over.
    checkTransformGold = IsRetreating();
    glancing = {};
    // Without this a second Init would list the same gates twice.
    House.clear();
    for (const Object* gate : World::Current().FindTagged(GetSide().houseTag))
        House.push_back(gate->WorldPosition());
    // Needs House to be filled, as the drop point is drawn from it.
    StartMiner();
}

Vec2 MinerUnit::RandomDropPoint() const {
    return Use<Random>().Pick(House);
}

void MinerUnit::RunTo(Vec2 goal) {
    // Set whatever the goal is, so a caller with another errand must set that after this call.
    errand = Errand::ToMine;
    moveTarget = goal;
    if (!isKnockBack) spine->PlayRun();
}

void MinerUnit::StartMiner() {
    if (IsOutOfAction()) return;
    tranformHouse = RandomDropPoint();
    // With no slot to be had it keeps its present goal, and Think goes on looking.
    RunTo(gold || FindSlot() ? tranformGold->WorldPosition() : moveTarget);

    // No new contact would tell one that never left.
    if (IsAtMine()) BeginDigging();
}

void MinerUnit::ReturnToSlot() {
    gold ? RunTo(tranformGold->WorldPosition()) : StartMiner();
}

/// Its own army's mines come first, nearest first, and the other army's only when those are all full.
bool MinerUnit::FindSlot() {
    for (const Army owner : {army, Opposite(army)}) {
        for (const Ref<GoldMap>& mine : manager->MinesOf(owner)) {
            if (!mine->HasFreeSlot()) continue;
            gold = mine;
            // The slot stays taken until OnLeaveBattle frees it, through gold and with the same
            // object.
            tranformGold = mine->TakeSlot(GetObject());
            return true;
        }
    }
    return false;
}

bool MinerUnit::IsAtMine() const {
    return gold && Get<Collider>()->WorldShape().Overlaps(gold->Get<Collider>()->WorldShape());
}

/// The quick slot is the one that it comes to first.
bool MinerUnit::HoldsQuickSlot() const {
    return tranformGold == (army == Army::Player ? gold->start : gold->end);
}

void MinerUnit::OnContact(Collider& other) {
    if (IsOutOfAction()) return;
    if (other.GetObject().tag == GetSide().houseTag) {
        EmptyBag();
    } else if (gold && &other.GetObject() == &gold->GetObject()) {
        BeginDigging();
    }
}

/// Only the player's mines run out, by the bag of whoever walks out of one.
void MinerUnit::OnContactEnd(Collider& other) {
    if (other.GetObject().tag == kPlayerSide.mineTag) other.Get<GoldMap>()->Deplete(goldCount);
}

void MinerUnit::BeginDigging() {
    // A miner that touches its mine while digging or on its way to the gate must not start over.
    if (errand != Errand::ToMine || IsRetreating() || isKnockBack) return;
    errand = Errand::Digging;
    if (HoldsQuickSlot()) {
        DigGold();
    } else {
        StartRoutine(Slow());
    }
}

Routine MinerUnit::Slow() {
    co_await WaitSeconds(kWalkToFarSlotSeconds);
    // In that second it may have been sent elsewhere, or have begun to dig already.
    const bool stillWaiting = errand == Errand::Digging && !spine->IsPlayingAnimation(spine->clips.digAnim);
    if (stillWaiting && !IsOutOfAction() && !isKnockBack) DigGold();
}

void MinerUnit::DigGold() {
    if (IsRetreating()) return;
    PlaySound(kDigSound);
    AfterClip(spine->PlayDig(DigSpeed()), [this] { OnEndDig(); });
}

void MinerUnit::OnEndDig() {
    if (IsOutOfAction()) return;
    spine->PlayIdle();
    // The bag is tested before the load goes in, so it can end up over its size. With a size of 10
    // and loads of 4 it goes 4, 8, 12, and the miner leaves after the next clip with 12.
    if (goldCount < mineSize) {
        goldCount += Stats().damage;
        return DigGold();
    }
    RunTo(tranformHouse);
    // After RunTo, which would otherwise put the errand back to ToMine and let the mine's contact
    // start the digging again.
    errand = Errand::ToGate;
}

void MinerUnit::EmptyBag() {
    // The bag is emptied before it is paid in, and the cast drops any fraction: 12.7 pays 12.
    Deposit(static_cast<int>(std::exchange(goldCount, 0)));
    IsRetreating() ? RunTo(Shelter()) : ReturnToSlot();
}

void MinerUnit::Retreat() {
    checkTransformGold = true;
    RunTo(RetreatTarget());
}

void MinerUnit::Think() {
    // The flag makes both turns happen once: Retreat sets it when a retreat begins, and the
    // exchange clears it when the retreat ends.
    if (IsRetreating() && !checkTransformGold) {
        Retreat();
    } else if (!IsRetreating() && std::exchange(checkTransformGold, false)) {
        checkMove = true;
        StartMiner();
    }

    if (!glancing.IsDue(kGlancesPerSecond)) return;
    UpdateRotate();
    if (gold || errand != Errand::ToMine || IsRetreating() || isKnockBack) return;
    if (FindSlot()) {
        // FindSlot has set gold by now, so StartMiner takes no second slot.
        StartMiner();
    } else if (!move) {
        spine->PlayIdle();
    }
}

void MinerUnit::UpdateRotate() {
    if (move) {
        Face(moveTarget.x < Position().x);
    } else if (errand == Errand::Digging && gold) {
        Face(gold->GetObject().position.x < Position().x);
    }
}

void MinerUnit::OnLanded() {
    // MinerEnemy::StartMiner does nothing during a retreat, so the interrupted run is taken up
    // here first.
    RunTo(moveTarget);
    StartMiner();
}

void MinerUnit::OnLeaveBattle() {
    if (gold) gold->FreeSlot(GetObject());
    gold = nullptr;
    tranformGold = nullptr;
}

void Miner::Init() {
    // Set before MinerUnit::Init, which may start the digging at once. The bonus counts in whole
    // units: 7.8 adds 7.
    mineSize = Stats().mineBagSize + std::trunc(manager->technologyData.Bonus(TechType::MinerBag));
    MinerUnit::Init();
}

float Miner::DigSpeed() const {
    float digSpeed = MinerUnit::DigSpeed();
    // The two bonuses multiply: a base speed of 1 with the aura and a spell effect of 2 gives 2.2.
    if (manager->dataInGame->HasBuff(ClassType::Miner)) digSpeed *= kAuraDigSpeed;
    if (isHaveMinerSpell) digSpeed *= manager->SpellEffect(SpellType::DoubleExploitSpeed);
    return digSpeed;
}

void Miner::Deposit(int amount) {
    // A miner that reaches the gate with an empty bag shows and plays nothing.
    if (amount == 0) return;
    if (manager->screen) manager->screen->AddGold(amount);
    manager->ShowGoldCollected(Position(), static_cast<float>(amount), 0);
    PlaySound(kDepositSound);
}

void Miner::OnContactEnd(Collider& other) {
    if (!IsRetreating()) {
        // Only outside a retreat does walking out of a mine deplete it; during one, the end of
        // that contact sends the miner on to its shelter.
        MinerUnit::OnContactEnd(other);
    } else if (other.GetObject().tag == kPlayerSide.mineTag && !IsOutOfAction()) {
        RunTo(Shelter());
    }
}

void MinerEnemy::Init() {
    mineSize = Stats().mineBagSize;
    MinerUnit::Init();
    // Retreat sets checkTransformGold, so Think then leaves this retreat alone.
    Obey(kEnemySide.goHomeOrder, [this] { Retreat(); });
    Obey(kEnemySide.defendOrder, [this] { checkMove = true; });
    Obey(kEnemySide.attackOrder, [this] { checkMove = true; });
}

void MinerEnemy::StartMiner() {
    // Work waits until the order changes, when Think calls this again.
    if (!IsRetreating()) MinerUnit::StartMiner();
}

void MinerEnemy::Deposit(int amount) {
    enemyAIController->gold += static_cast<float>(amount);
    if (amount > 0 && !IsRetreating()) PlaySound(kDepositSound);
}

}  // namespace tusk
