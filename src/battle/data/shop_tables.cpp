/*
 * Reads the tables of what the player buys, and joins the technologies to their saved progress.
 * The table holds the bonus of each level, while GameSave holds the level reached and a separate
 * mark for the maximum. Upgrade moves both, and Bonus uses the saved level as an index into the
 * rows.
 */
#include "battle/data/shop_tables.h"

#include "foundation/game_save.h"

namespace tusk {

void SpellData::Describe(Fields& fields) {
    fields("spellType", spellType)("spellName", spellName)("description", description)("gemCost", gemCost);
    fields("activeTime", activeTime)("effect", effect)("cooldown", cooldown)("adsRewardCost", adsRewardCost);
    fields("adsLimitPerDay", adsLimitPerDay)("icon", icon)("prefabEffect", prefabEffect);
}

void SpellSupport::Describe(Fields& fields) {
    fields("spellData", spellData);
}

void ReadValue(const Data& data, TechDataPerLevel& row) {
    row.techBonus = data.AsFloat();
}

void TechItemData::Describe(Fields& fields) {
    fields("id", id)("techType", techType)("name", name)("icon", icon)("description", description);
    fields("techDataPerLevel", techDataPerLevel);
}

// Reads the saved mark and does not compare levels. The mark is kept under the type and the id, so
// a changed id no longer finds it.
bool TechItemData::IsMax() const {
    return GameSave::TechMax_Get(techType, id);
}

void TechItemData::SetIsMax(bool isMax) const {
    GameSave::TechMax_Set(techType, id, isMax);
}

void TechItemData::Upgrade() const {
    GameSave::Tech(techType) += 1;
    // Tested after the raise, so the step that reaches kMaxTechLevel also sets the mark.
    if (GameSave::Tech(techType) >= kMaxTechLevel) SetIsMax(true);
}

float TechnologyData::Bonus(TechType type) const {
    // Throws if the table lacks the technology, or has no row for the saved level.
    return GetTechItemDataByType(type)->techDataPerLevel.at(GameSave::Tech(type)).techBonus;
}

void ReadValue(const Data& data, TechnologyData& table) {
    table.techItemData = Read<std::vector<TechItemData>>(data);
    for (TechItemData& item : table.techItemData) {
        // Each row is written as a bare number, so its level comes from its place: 0, 0.1, 0.2
        // become levels 0, 1 and 2.
        for (int level = 0; TechDataPerLevel & row : item.techDataPerLevel) row.techLevel = level++;
    }
}

void ItemShopData::Describe(Fields& fields) {
    fields("itemShopType", itemShopType)("name", name)("icon", icon)("price", price);
    fields("gemCost", gemCost)("reward", reward);
}

void ShopGemData::Describe(Fields& fields) {
    fields("itemShopData", itemShopData);
}

}  // namespace tusk
