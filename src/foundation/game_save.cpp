/*
 * Lays out which preference keys belong to each class, technology and spell. The tables are built
 * at compile time and hold keys and bounds; the player's values stay in the preference store.
 * Accessors turn an enum value into a table index, so the rows must keep the order of the enums in
 * game_types.h. The flags for finished technology items are the exception: their keys are put
 * together at each call.
 */
#include "foundation/game_save.h"

#include "engine/core/world.h"
#include "platform/preferences.h"

namespace tusk::GameSave {
namespace {

// Stem and suffix make up each key: "KEY_MINER" leads to "KEY_MINER_LEVEL". A changed stem would
// leave the progress saved under the old one unread.
constexpr ClassSave ClassKeys(const char* stem) {
    return {.Level = {.key = {stem, "_LEVEL"}, .fallback = 1, .min = 1, .max = kMaxClassLevel},
            .UpgradeUnlocked = {{stem, "_UPGRADE_UNLOCKED"}},
            .UpgradeEquipped = {{stem, "_UPGRADE_EQUIPPED"}},
            .UnlockedSlot = {{stem, "_UPGRADE_UNLOCKED_SLOT"}},
            .TotalSlots = {.key = {stem, "_UPGRADE_TOTAL_SLOTS"}, .max = 3}};
}

// Ranger is 3 in ClassType, so its row is the fourth. Swapping two rows would swap the progress of
// two classes.
constexpr std::array<ClassSave, kUpgradableClassCount> kClasses{
    ClassKeys("KEY_HOMEBASE"), ClassKeys("KEY_MINER"), ClassKeys("KEY_WARRIOR"), ClassKeys("KEY_RANGER"),
    ClassKeys("KEY_KNIGHT"),   ClassKeys("KEY_MAGE"),  ClassKeys("KEY_GIANT"),
};

constexpr SavedInt TechKey(const char* key) {
    return {.key = key, .max = kMaxTechLevel};
}

// Rows follow TechType, though some spellings differ: CrystalCost, at 6, is saved under
// KEY_TECH_GOLD_COST, and CrystalBonus, at 8, under KEY_TECH_GOLD_BONUS.
constexpr std::array<SavedInt, kTechCount> kTechnologies{
    TechKey(KEY_TECH_ATTACK),       TechKey(KEY_TECH_HEALTH),       TechKey(KEY_TECH_DAMEGE_BLOCK),
    TechKey(KEY_TECH_ATTACK_SPEED), TechKey(KEY_TECH_MINE_SPEED),   TechKey(KEY_TECH_MINER_BAG),
    TechKey(KEY_TECH_GOLD_COST),    TechKey(KEY_TECH_LEVEL_REWARD), TechKey(KEY_TECH_GOLD_BONUS),
};

enum class DailyCounter { No, Yes };

// The bare stem is the key of the charges. adsPerDay becomes the fallback of the daily limit: 4
// gives a limit that starts at 4, while 0 gives no limit at all, so callers must test the optional
// first.
constexpr SpellSave SpellKeys(const char* stem, int adsPerDay = 0, DailyCounter counter = DailyCounter::No) {
    const SavedInt limit{{stem, "_CURRENT_ADS_LIMIT_PER_DAY"}, adsPerDay};
    const SavedInt doneToday{{stem, "_CURRENT_ADS_DONE_PER_SPELL_PER_DAY"}};
    return {.Charges = {stem},
            .CurrentAdsCount = {{stem, "_CURRENT_ADS_COUNT"}},
            .CurrentAdsLimitPerDay = adsPerDay > 0 ? std::optional(limit) : std::nullopt,
            .CurrentAdsDonePerSpellPerDay =
                counter == DailyCounter::Yes ? std::optional(doneToday) : std::nullopt};
}

constexpr std::array<SpellSave, kSpellCount> kSpells{
    SpellKeys(KEY_EXPLOIT_SPEED),
    SpellKeys(KEY_WARRIOR_CRITICAL_RATE),
    SpellKeys(KEY_RAIN_ARROW),
    SpellKeys(KEY_KNIGHT_BLOCK_DAMAGE),
    SpellKeys(KEY_GIANT_HEALING),
    SpellKeys(KEY_IMMORTAL_HOME_BASE, 4),
    SpellKeys(KEY_TEAM_HEALING, 4),
    SpellKeys(KEY_BONUS_GOLD, 4, DailyCounter::Yes),
    SpellKeys(KEY_ENEMY_BLEED, 4, DailyCounter::Yes),
    SpellKeys(KEY_FREEZE_ENEMY, 5),
    SpellKeys(KEY_BLACK_HOLD, 5),
    SpellKeys(KEY_SKELETON_BOSS, 5),
    SpellKeys(KEY_RANGER_BOSS, 5),
    SpellKeys(KEY_MAGE_BOSS, 5),
};

// The type's name is part of the stored key, so spelling it differently would leave flags already
// saved unread.
std::string TechMaxKey(TechType itemType, std::string_view id) {
    return std::string(KEY_TECH_MAX).append(NameOf(itemType)).append(id);
}

}  // namespace

void Atomically(const std::function<void()>& changes) {
    Use<Preferences>().Atomically(changes);
}

const ClassSave& Class(ClassType type) {
    return kClasses.at(static_cast<size_t>(type));
}

const SavedInt& Tech(TechType type) {
    return kTechnologies.at(static_cast<size_t>(type));
}

bool TechMax_Get(TechType itemType, std::string_view id) {
    return SavedBool{TechMaxKey(itemType, id).c_str()}.Get();
}

void TechMax_Set(TechType itemType, std::string_view id, bool isMax) {
    SavedBool{TechMaxKey(itemType, id).c_str()}.Set(isMax);
}

const SpellSave& Spell(SpellType type) {
    // Null is 14, one past the last row, which is why at() throws for it.
    return kSpells.at(static_cast<size_t>(type));
}

}  // namespace tusk::GameSave
