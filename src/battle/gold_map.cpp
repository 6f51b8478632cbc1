/*
 * Runs one mine from Init to Close. Init marks it as its army's through tag and layer and
 * subscribes it to the player's orders, which take a player's mine out of its layer and put it
 * back. Deplete wears it down until it leaves the manager's list and closes.
 */
#include "battle/gold_map.h"

#include "battle/game_manager.h"
#include "battle/side.h"

namespace tusk {
namespace {

/// The most ore that each picture but the fullest stands for.
constexpr std::array kStageLimits{5000.f, 10000.f, 20000.f};

}  // namespace

TUSK_COMPONENT(GoldMap);

void GoldMap::Describe(Fields& fields) {
    fields("start", start)("end", end)("GoldLevel", GoldLevel);
}

void GoldMap::Init(Army army) {
    isGoldPlayer = army == Army::Player;
    GetObject().tag = SideOf(army).mineTag;
    GetObject().layer = Layer::Named(SideOf(army).mineTag);

    EventBus& bus = Use<EventBus>();
    // Enemy mines subscribe as well, but their handlers do nothing.
    bus.Subscribe(kPlayerSide.attackOrder, this, [this] { ChangeNotGoHomeStatus(); });
    bus.Subscribe(kPlayerSide.defendOrder, this, [this] { ChangeNotGoHomeStatus(); });
    bus.Subscribe(kPlayerSide.goHomeOrder, this, [this] { ChangeStatusGoHome(); });
}

void GoldMap::RemoveListener() {
    Use<EventBus>().UnsubscribeAll(this);
}

void GoldMap::Close() {
    RemoveListener();
    GetObject().Destroy();
}

void GoldMap::ChangeStatusGoHome() {
    if (isGoldPlayer && IsRunning()) GetObject().layer = {};
}

void GoldMap::ChangeNotGoHomeStatus() {
    if (isGoldPlayer && IsRunning()) GetObject().layer = Layer::Named(kPlayerSide.mineTag);
}

Object& GoldMap::TakeSlot(Object& miner) {
    // Call this only while HasFreeSlot is true: once the end is taken, the start is handed over
    // even if it is occupied.
    const bool atEnd = !minerEnd;
    (atEnd ? minerEnd : minerStart) = miner;
    return atEnd ? *end : *start;
}

void GoldMap::FreeSlot(const Object& miner) {
    if (minerStart == &miner) minerStart = nullptr;
    if (minerEnd == &miner) minerEnd = nullptr;
}

void GoldMap::Deplete(float amount) {
    totalGold -= amount;
    if (totalGold <= 0) {
        // It leaves the list before it closes, so that HasFreeMineSlot does not ask a destroyed
        // mine.
        std::erase(GameManager::Instance().MinesOf(isGoldPlayer ? Army::Player : Army::Enemy), this);
        return Close();
    }
    // A limit belongs to the smaller stage: 5000 gives picture 0, 12000 gives 2, and more than
    // 20000 gives 3.
    const size_t stage = std::ranges::lower_bound(kStageLimits, totalGold) - kStageLimits.begin();
    for (size_t i = 0; i < GoldLevel.size(); ++i) GoldLevel[i]->SetActive(i == stage);
}

}  // namespace tusk
