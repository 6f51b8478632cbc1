/*
 * Works out prices, stats and talents for one class from the game's tables, and what is owned from
 * its save. The buying methods test their conditions first and return false with the save
 * untouched when refused. Buying a level also opens slots and unlocks talents, while gem purchases
 * hand their change to PayGems(). A talent's id is also its index in Talents(), on which the
 * filter in Equipped() relies.
 */
#include "meta/upgrade/class_progress.h"

#include "battle/game_manager.h"
#include "meta/common/menu.h"
#include "meta/quests/daily_quests.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

// The levels that open the first two slots; their count also tells IsSlotUsable() where the bought
// slot begins.
constexpr std::array kSlotLevels{5, 20};

bool Contains(const auto& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Grows in step with the level: with a delta of 100, going from level 4 to 5 costs 400.
int ClassProgress::LevelPrice() const {
    return GameManager::Instance().characterBonusData.deltaCostUpgrade * Level();
}

ClassProgress::Stat ClassProgress::StatOf(float BaseStats::*base, float ClassData::*multiplier) const {
    const GameManager& manager = GameManager::Instance();
    const BaseStats& stats = *manager.characterBaseData.GetBaseStatsById(type);
    const auto at = [&](int level) {
        const ClassData& row = *manager.characterUpgradeData.AtLevel(type, level);
        return stats.*base * row.*multiplier;
    };
    const float now = at(Level());
    // The gain is cut to a whole number after subtracting: 10.6 now and 12.4 next show as 10 and
    // 1, not 2. At the top level the next row is never looked up.
    return {static_cast<int>(now), IsMaxLevel() ? 0 : static_cast<int>(at(Level() + 1) - now)};
}

const std::vector<BonusData>& ClassProgress::Talents() const {
    return GameManager::Instance().characterBonusData.GetCharacterBonusDataByType(type)->bonusData;
}

bool ClassProgress::IsUnlocked(const BonusData& talent) const {
    return Contains(save.UpgradeUnlocked.Get(), talent.id);
}

bool ClassProgress::IsEquipped(const BonusData& talent) const {
    return Contains(Equipped(), talent.id);
}

std::vector<int> ClassProgress::Equipped() const {
    std::vector<int> ids = save.UpgradeEquipped.Get();
    std::erase_if(ids, [this](int id) { return id < 0 || id >= std::ssize(Talents()); });
    return ids;
}

bool ClassProgress::IsSlotUsable(int slot) const {
    return slot < std::ssize(kSlotLevels) ? Level() >= kSlotLevels[slot] : save.UnlockedSlot.Get();
}

bool ClassProgress::BuyLevel() const {
    // Must be read before the level rises, since it depends on the level.
    const int price = LevelPrice();
    if (IsMaxLevel() || GameSave::PlayerCoin < price) return false;
    GameSave::Atomically([&] {
        SaveMissionDailyQuest::Instance().upmissionupCharacter();
        GameSave::PlayerCoin -= price;
        save.Level += 1;
        // Tested on the new level: going from 4 to 5 adds a slot, from 5 to 6 doesn't.
        if (Contains(kSlotLevels, Level())) save.TotalSlots += 1;
        // Follows the level rise, so a talent whose levelBonus equals the new level is unlocked by
        // this same purchase.
        for (const BonusData& talent : Talents()) UnlockByLevel(talent);
    });
    GameTracking::Log_Use_Coin("CHARACTER_UPGRADE_CLASS_LEVEL", price);
    return true;
}

bool ClassProgress::UnlockByLevel(const BonusData& talent) const {
    if (IsUnlocked(talent) || Level() < talent.levelBonus) return false;
    Unlock(talent);
    return true;
}

bool ClassProgress::BuyTalent(const BonusData& talent) const {
    return !IsUnlocked(talent) && PayGems(talent.gemCost, "CHARACTER_UPGRADE_ITEM", [&] { Unlock(talent); });
}

bool ClassProgress::BuyThirdSlot(int price) const {
    return !save.UnlockedSlot && PayGems(price, "CHARACTER_UPGRADE_UNLOCK_SLOT", [this] {
        save.UnlockedSlot = true;
        save.TotalSlots += 1;
    });
}

// Doesn't look for duplicates; its callers check IsUnlocked() first.
void ClassProgress::Unlock(const BonusData& talent) const {
    std::vector<int> ids = save.UpgradeUnlocked.Get();
    ids.push_back(talent.id);
    save.UpgradeUnlocked.Set(ids);
}

bool ClassProgress::Equip(const BonusData& talent) const {
    std::vector<int> ids = Equipped();
    if (std::ssize(ids) >= save.TotalSlots || !IsUnlocked(talent) || IsEquipped(talent)) return false;
    ids.push_back(talent.id);
    save.UpgradeEquipped.Set(ids);
    return true;
}

void ClassProgress::Unequip(const BonusData& talent) const {
    // The filtered list is written back, so this also clears stale ids from the save, even if the
    // talent wasn't equipped.
    std::vector<int> ids = Equipped();
    if (const auto found = std::ranges::find(ids, talent.id); found != ids.end()) ids.erase(found);
    save.UpgradeEquipped.Set(ids);
}

}  // namespace tusk
