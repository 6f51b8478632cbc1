#include "monkey/outcome.h"

#include <fmt/core.h>

#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "hud/popups/result_popups.h"

namespace tusk {

BattleHud* BattleOnScreen(World& world) {
    const std::string& name = world.ScreenName();
    return name == "Game" || name == "Tutorial" ? BattleHud::Existing() : nullptr;
}

bool IsVictory(const RewardPopup& popup) {
    return dynamic_cast<const UIWinPopup*>(&popup) != nullptr;
}

Object& FieldOf(const RewardPopup& popup, const std::string& field) {
    return *FindTarget(fmt::format("{}.{}", IsVictory(popup) ? "UIWinPopup" : "UILosePopup", field));
}

const RewardPopup* OutcomeWatch::OpenPopup() {
    BattleHud* battle = BattleOnScreen(driver.Game());
    if (!battle) return nullptr;
    if (popupsOf != battle) {
        popupsOf = battle;
        popups.clear();
        for (RewardPopup* popup : driver.Game().FindAll<RewardPopup>(Among::All)) popups.emplace_back(popup);
    }
    for (const Ref<RewardPopup>& popup : popups) {
        if (popup && popup->GetObject().IsActive()) return popup.Get();
    }
    return nullptr;
}

void OutcomeWatch::Note(Tally& tally) {
    const RewardPopup* popup = OpenPopup();
    if (popup != met.popup) {
        met = {};
        if (!popup) return;
        const std::string kind = IsVictory(*popup) ? "victory" : "defeat";
        met = {.popup = popup,
               .kind = GameSave::FirstStartGame ? kind : "first game's " + kind,
               .goldTxt = FieldOf(*popup, "goldTxt"),
               .coins = FieldOf(*popup, "coinReward"),
               .offer = TextOf(FieldOf(*popup, "goldTxt")),
               .flightStart = std::nullopt};
        ++tally.popups[fmt::format("{} popups met", met.kind)];
        // Seen only once it pays, it cannot tell how.
        if (met.coins->IsActive()) met.flightStart = driver.Game().time.now;
        return;
    }
    if (!popup || met.flightStart || !met.coins->IsActive()) return;
    met.flightStart = driver.Game().time.now;
    const bool doubled = std::stoll(TextOf(*met.goldTxt)) == 2 * std::stoll(met.offer);
    ++tally.popups[fmt::format("{} popups collected {} the ad", met.kind, doubled ? "with" : "without")];
}

}  // namespace tusk
