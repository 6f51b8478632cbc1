/*
 * Fills a technology's card and its popup button from the table row and the level in the save.
 * Nothing here listens for changes, so the owner must call InitData() again after an upgrade.
 * CanUpgrade() is the shared test that a button's state and the list of upgradable rows rest on.
 */
#include "meta/technology/tech_widgets.h"

#include <fmt/core.h>

#include "engine/ui/bar.h"
#include "foundation/game_save.h"

namespace tusk {

TUSK_COMPONENT(TechItem);
TUSK_COMPONENT(TechSelectedButton);

namespace {

// For the two amount types a bonus of 5 reads "+ 5"; the other types go through Percent(). The
// sign shows which way the stat moves, so the bonus itself is stored as positive even where it
// reduces.
std::string BonusLine(TechType type, float bonus) {
    const bool isAmount = type == TechType::MinerBag || type == TechType::CrystalBonus;
    const bool reduces = type == TechType::DamageBlock || type == TechType::CrystalCost;
    const std::string shown = isAmount ? fmt::format("{:g}", bonus) : Percent(bonus);
    return fmt::format("{} {} {}", NameOf(type), reduces ? '-' : '+', InGreen(shown));
}

}  // namespace

bool CanUpgrade(const TechItemData& tech) {
    return !tech.IsMax() && GameSave::Tech(tech.techType) < kMaxTechLevel;
}

void TechItem::Describe(Fields& fields) {
    fields("btn", btn)("iconImg", iconImg)("selectedImg", selectedImg)("lockImg", lockImg)("maxImg", maxImg);
    fields("infoTxt", infoTxt)("levelImg", levelImg)("levelTxt", levelTxt)("levelBar", levelBar);
    fields("levels", levels);
}

void TechItem::InitData(const TechItemData& tech) {
    const int level = GameSave::Tech(tech.techType);
    // The row is found by level, counting from 0, so the table needs a row for the locked state
    // too; at() throws if the level has none.
    const TechDataPerLevel& row = tech.techDataPerLevel.at(level);
    iconImg->picture = tech.icon;
    infoTxt->text = BonusLine(tech.techType, row.techBonus);
    levelBar->SetValue(static_cast<float>(level));

    const bool underWay = level > 0 && level < kMaxTechLevel;
    lockImg->SetActive(level == 0);
    maxImg->SetActive(level == kMaxTechLevel);
    levelImg->SetActive(underWay);
    // The badge is hidden at level 0 and at the top level, so `levels` needs no picture for those.
    if (!underWay) return;
    levelImg->picture = levels.at(row.techLevel);
    levelTxt->text = std::to_string(level);
}

void TechSelectedButton::Describe(Fields& fields) {
    fields("techSelectedBtn", techSelectedBtn)("iconImg", iconImg)("glowImg", glowImg);
    fields("nameTxt", nameTxt)("levelTxt", levelTxt);
}

void TechSelectedButton::InitData(const TechItemData& tech) {
    iconImg->picture = tech.icon;
    nameTxt->text = tech.name;
    levelTxt->text = CanUpgrade(tech) ? fmt::format("Level {}", GameSave::Tech(tech.techType).Get()) : "MAX";
    techSelectedBtn->interactable = CanUpgrade(tech);
}

}  // namespace tusk
