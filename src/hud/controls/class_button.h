/// The card that trains one class, and that class's queue. The Barracks works it.
#pragma once

#include "battle/data/enums.h"
#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"

namespace tusk {

/// What the player pays for one unit, less the discounts of talents and technology.
int DiscountedCost(ClassType type);

class ClassButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(int cost, float trainingSeconds);

    /// White while the player can afford it, and otherwise red.
    void UpdateCostColor(float gold);

    /// Paid units, the one in training included.
    int Queued() const { return queued; }
    void SetQueued(int count);

    ClassType classType = ClassType::Miner;
    int classCost = 0;
    int ordered = 0;  ///< Units paid for in this battle.
    int trained = 0;  ///< Those of them that have reached the field.

    Ref<Button> button;
    Ref<Bar> sliderCountdown;  ///< Shown while a unit trains, with the seconds that are left.

private:
    void OnLateFrame() override;

    Ref<Image> iconImg;
    Ref<Text> costTxt, countOderSpawnTxt, secondsTxt;
    Ref<Bar> progress;
    Ref<Object> queueBadge;
    int queued = 0;
};

}  // namespace tusk
