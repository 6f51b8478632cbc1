/// The design tables of what the player buys: spells, technologies, gems and coins. The Content owns
/// them, and the game reaches them through the GameManager.
#pragma once

#include "battle/data/enums.h"
#include "battle/data/rows.h"
#include "engine/content/template.h"
#include "engine/draw/picture.h"

namespace tusk {

struct SpellData {
    void Describe(Fields& fields);

    SpellType spellType{};
    std::string spellName;
    std::string description;
    int gemCost = 0;
    float activeTime = 0;
    float effect = 0;  ///< Its strength; tables/spells says what that means for each.
    float cooldown = 0;
    int adsRewardCost = 0;  ///< Ads to watch for a free charge.
    int adsLimitPerDay = 0;
    Picture icon;
    Template prefabEffect;  ///< Of the rain of arrows and the black hole.
};

/// tables/spells.
struct SpellSupport {
    void Describe(Fields& fields);
    Found<SpellData> GetSpellDataByType(SpellType type) const {
        return FindRow(spellData, &SpellData::spellType, type);
    }

    std::vector<SpellData> spellData;
};

struct TechDataPerLevel {
    int techLevel = 0;
    float techBonus = 0;  ///< A whole amount for MinerBag and CrystalBonus, and otherwise a fraction.
};
void ReadValue(const Data& data, TechDataPerLevel& row);

struct TechItemData {
    void Describe(Fields& fields);

    /// Saved, and set once the level has reached its maximum.
    bool IsMax() const;
    void SetIsMax(bool isMax) const;

    /// Raises the saved level by one.
    void Upgrade() const;

    std::string id;  ///< Part of a saved key.
    TechType techType{};
    std::string name;
    Picture icon;
    std::string description;
    std::vector<TechDataPerLevel> techDataPerLevel;  ///< By level, from 0.
};

/// tables/technologies.
struct TechnologyData {
    Found<TechItemData> GetTechItemDataByType(TechType type) const {
        return FindRow(techItemData, &TechItemData::techType, type);
    }

    /// What the technology gives at its saved level.
    float Bonus(TechType type) const;

    std::vector<TechItemData> techItemData;
};
void ReadValue(const Data& data, TechnologyData& table);

enum class ItemShopType { NoAds, Gem, Coin, StarterPack };
constexpr auto NamesOf(ItemShopType) {
    return std::array{"NoAds", "Gem", "Coin", "StarterPack"};
}

struct ItemShopData {
    void Describe(Fields& fields);

    ItemShopType itemShopType{};
    std::string name;
    Picture icon;
    std::string price;  ///< As shown, for what the store sells.
    int gemCost = 0;    ///< Of a coin pack.
    int reward = 0;     ///< Gems or coins.
};

/// tables/shop.
struct ShopGemData {
    void Describe(Fields& fields);
    Found<ItemShopData> GetItemShopDataByType(ItemShopType type) const {
        return FindRow(itemShopData, &ItemShopData::itemShopType, type);
    }

    std::vector<ItemShopData> itemShopData;
};

}  // namespace tusk
