/// The popup that ends a battle, as the monkey sees it after each frame: which is open, what it offered
/// when it was first seen, and when its flight of coins began.
#pragma once

#include <optional>

#include "monkey/common.h"

namespace tusk {

class BattleHud;
class RewardPopup;

/// The battle on screen, if any. Searches walk the whole scene, so it looks only on a battle's screens.
BattleHud* BattleOnScreen(World& world);

bool IsVictory(const RewardPopup& popup);

/// One of the authored fields of the popup of a battle's outcome.
Object& FieldOf(const RewardPopup& popup, const std::string& field);

class OutcomeWatch {
public:
    /// The popup on screen, and what it offered when it was first seen.
    struct Met {
        const RewardPopup* popup = nullptr;
        /// Victory or defeat, and whether it ends the first game.
        std::string kind;
        Ref<Object> goldTxt, coins;
        std::string offer;
        std::optional<double> flightStart;  ///< In the battle's time.
    };

    explicit OutcomeWatch(Driver& driver) : driver(driver) {}

    /// After each frame: counts the popup once when it is met, and once more when it pays: by the ad,
    /// which doubles the offer, or without it.
    void Note(Tally& tally);

    /// It keeps the popups of the battle that it last looked at.
    const RewardPopup* OpenPopup();

    const Met& Seen() const { return met; }

private:
    Driver& driver;
    Ref<BattleHud> popupsOf;
    std::vector<Ref<RewardPopup>> popups;
    Met met;
};

}  // namespace tusk
