/*
 * Shows one class's price, queue and countdown. The Barracks changes the queue and the slider, and
 * the card redraws its seconds and progress from them every late frame while something is queued.
 * InitData() has to come before training, since it sets the cost and the training time that the
 * Barracks uses.
 */
#include "hud/controls/class_button.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/content/fields.h"
#include "hud/controls/widgets.h"

namespace tusk {

int DiscountedCost(ClassType type) {
    const GameManager& manager = GameManager::Instance();
    const float cost = manager.characterBaseData.GetBaseStatsById(type)->goldCost;
    const float talents = manager.dataInGame->ReduceGoldCostFromCharacterUpgrade(type);
    const float technology = manager.technologyData.Bonus(TechType::CrystalCost);
    // Both discounts are shares of the base cost, so they add up rather than compound: 200 with
    // 0.1 and 0.05 off is 170, not 171. Rounding happens once, at the end.
    return RoundToInt(cost - talents * cost - technology * cost);
}

TUSK_COMPONENT(ClassButton);

void ClassButton::Describe(Fields& fields) {
    fields("classType", classType)("button", button)("iconImg", iconImg)("costTxt", costTxt);
    fields("sliderCountdown", sliderCountdown)("secondsTxt", secondsTxt)("progress", progress);
    fields("queueBadge", queueBadge)("countOderSpawnTxt", countOderSpawnTxt);
}

void ClassButton::InitData(int cost, float trainingSeconds) {
    iconImg->picture = GameManager::Instance().characterPrefabData.GetPrefabByType(classType)->icon;
    sliderCountdown->SetMax(trainingSeconds);
    classCost = cost;
    costTxt->text = std::to_string(cost);
}

void ClassButton::UpdateCostColor(float gold) {
    // Having exactly the cost is enough, which matches the test in Barracks::Check().
    costTxt->color = gold >= static_cast<float>(classCost) ? kWhite : kAlarmColor;
}

void ClassButton::SetQueued(int count) {
    queued = count;
    // The count includes the unit in training, so a single unit shows no badge and the number
    // appears from two.
    countOderSpawnTxt->text = count >= 2 ? std::to_string(count) : "";
    queueBadge->SetActive(count >= 2);
    Bump(*queueBadge);
}

void ClassButton::OnLateFrame() {
    if (queued == 0) return;
    // Seconds are rounded up and held at 1 or more: 2.3 left counts as 3, and a slider at 0 still
    // counts as 1.
    secondsTxt->text = fmt::format("{}s", std::max(1.f, std::ceil(sliderCountdown->Value())));
    // The slider runs down while this bar fills: a fraction of 0.25 left gives 0.75.
    progress->SetValue(1 - sliderCountdown->Fraction());
}

}  // namespace tusk
