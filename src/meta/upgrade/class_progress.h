/// What the player owns of one class, and the rules for buying more of it. A light view of the save: it
/// keeps nothing itself, and each purchase is saved whole or not at all.
#pragma once

#include "battle/data/unit_tables.h"
#include "foundation/game_save.h"

namespace tusk {

class ClassProgress {
public:
    static constexpr int kSlotCount = 3;

    /// A stat at the present level, and what the next would add to it.
    struct Stat {
        int current = 0;
        int gain = 0;
    };

    explicit ClassProgress(ClassType type) : type(type), save(GameSave::Class(type)) {}

    int Level() const { return std::min<int>(save.Level, kMaxClassLevel); }
    bool IsMaxLevel() const { return Level() == kMaxClassLevel; }
    int LevelPrice() const;
    Stat Health() const { return StatOf(&BaseStats::baseHp, &ClassData::hpUpMulti); }
    Stat Attack() const { return StatOf(&BaseStats::damage, &ClassData::atkUpMulti); }

    const std::vector<BonusData>& Talents() const;
    bool IsUnlocked(const BonusData& talent) const;
    bool IsEquipped(const BonusData& talent) const;
    /// In the order they were equipped. A saved id that names no talent is left out.
    std::vector<int> Equipped() const;

    /// The first two slots come with levels, and the third is bought.
    bool IsSlotUsable(int slot) const;

    // Each of these says whether it changed anything.

    bool BuyLevel() const;
    bool UnlockByLevel(const BonusData& talent) const;
    bool BuyTalent(const BonusData& talent) const;
    bool BuyThirdSlot(int price) const;
    bool Equip(const BonusData& talent) const;

    void Unequip(const BonusData& talent) const;

private:
    Stat StatOf(float BaseStats::*base, float ClassData::*multiplier) const;
    void Unlock(const BonusData& talent) const;

    ClassType type;
    const GameSave::ClassSave& save;
};

}  // namespace tusk
