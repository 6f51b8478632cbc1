/// The battle's books: who is on the field, how big each army is, and which auras and talents are in
/// force. It sits beside the GameManager, and so outlives every screen.
#pragma once

#include <array>
#include <vector>

#include "battle/data/unit_tables.h"
#include "foundation/game_constant.h"

namespace tusk {

class Unit;

class DataInGame final : public Component {
public:
    using Units = std::vector<Ref<Unit>>;

    int currentLevelPlaying = 0;
    bool loadscene = false;  ///< The class information was opened from the map, and goes back there.

    /// Spells and the player's bosses grow stronger with the level by this factor.
    float LevelPower() const { return 1 + 0.15f * static_cast<float>(currentLevelPlaying); }

    // The armies. Only the living are listed, and wolves and towers never are.

    Units listPlayerUnit, listEnemyUnit, listEnemyWithoutMiner, listEnemyWithoutSummon;
    int totalSpawnValuePlayer = 0;
    int totalSpawnValueEnemy = 0;

    const Units& UnitsOf(Army army) const { return army == Army::Player ? listPlayerUnit : listEnemyUnit; }

    /// Puts a unit in its army's lists.
    void Enlist(Unit& unit);
    /// Adds to its army's total what its leaving will take away again.
    void AddSpawnValue(Unit& unit, int value);
    /// Undoes both.
    void Discharge(Unit& unit);

    /// Ends a battle. The level, the talents and the deltas stay.
    void ClearData();

    // Auras. Only the player's units switch one on, but both armies feel it.

    void LoadClassBuffData();
    bool HasBuff(ClassType classType) const { return buffs.at(BuffIndex(classType)).isOn; }
    /// The aura's multiplier while it is on, and otherwise 0.
    float BuffStrength(ClassType classType) const;
    void CheckClassBuff(int condition, ClassType classType);
    /// The same, with the count that the table asks for.
    void CheckClassBuff(ClassType classType);

    // Talents

    /// Reads the saved lists again; call it after changing one.
    void LoadUpgradeEquippedData();
    const std::vector<int>& UpgradeEquipped(ClassType classType) const;

    /// One bonus, over the class's equipped cards.
    float TalentSum(ClassType classType, float BonusData::*bonus) const;
    int TalentSum(ClassType classType, int BonusData::*bonus) const;

    float ReduceGoldCostFromCharacterUpgrade(ClassType classType) const;
    float BlockDmgFromCharacterUpgrade(ClassType classType) const;
    int BonusStartUnitFromCharacterUpgrade(ClassType classType) const;
    float BonusSumUnitAsFromCharacterUpgrade() const;
    float BonusSumUnitMsFromCharacterUpgrade() const;
    float BonusSumUnitBlockDmgFromCharacterUpgrade() const;
    int BonusGoldFromCharacterUpgrade() const;

    // Difficulty, from the remote configuration

    static GameConstant::FirebaseConfigDelta DeltaConfig();
    /// Appends the deltas. The list is never emptied, so later copies serve the levels above 20.
    void LoadDataConfig();

    std::vector<float> listDeltaConfig;

private:
    struct Buff {
        int activation = 0;
        float multiplier = 0;
        bool isOn = false;
    };

    static size_t BuffIndex(ClassType classType) { return static_cast<size_t>(classType) - 1; }
    void OnCreate() override;
    int& TotalOf(Army army) { return army == Army::Player ? totalSpawnValuePlayer : totalSpawnValueEnemy; }

    std::array<Buff, kTrainableClasses.size()> buffs;
    std::array<std::vector<int>, kUpgradableClasses.size()> equipped;
};

}  // namespace tusk
