/// A mine: its ore and its two digging slots. The GameManager opens one at each mine point of the field.
#pragma once

#include "battle/data/enums.h"
#include "engine/core/component.h"

namespace tusk {

class GoldMap final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Army army);
    void RemoveListener();
    /// Takes it off the field.
    void Close();

    /// A player's mine cannot be touched while the army retreats.
    void ChangeStatusGoHome();
    void ChangeNotGoHomeStatus();

    bool HasFreeSlot() const { return !minerStart || !minerEnd; }
    /// Gives the miner a free slot, the end before the start, and returns its point.
    Object& TakeSlot(Object& miner);
    void FreeSlot(const Object& miner);

    /// Ore has been carried off. The mine shrinks by stages, and at last closes.
    void Deplete(float amount);

    float totalGold = 25000;
    bool isGoldPlayer = false;
    Ref<Object> start, end;
    Ref<Object> minerStart, minerEnd;
    std::vector<Ref<Object>> GoldLevel;  ///< Its four pictures, smallest first.
};

}  // namespace tusk
