/// The bot between battles: it finds its way through the menus, claims gifts and spends. It reads only
/// what those screens show, and never watches an ad or pays money. The Campaign owns it.
#pragma once

#include "battle/data/enums.h"
#include "playtest/driver.h"

namespace tusk {

class Steward {
public:
    explicit Steward(Driver& driver) : driver(driver) {}

    /// Leads from any menu to the start of that level.
    void OpenLevel(int level);
    /// Takes the reward of a battle that has been decided, and waits for the next menu.
    void LeaveBattle(bool won);

    void ClaimPassGifts();
    void SpendCoins();
    /// Buys those of a few strong spells that it has run out of.
    void SpendGems();

private:
    void GoHome();
    void Visit(const std::string& button, const std::string& screen);
    /// Closes a popup that Home has opened by itself, if there is one.
    void AnswerPopup();

    void Research();
    void RaiseClasses();
    void EquipNewestTalents(ClassType type);

    void TapWhenReady(const std::string& target);
    bool TapIfReady(const std::string& target);

    Driver& driver;
};

}  // namespace tusk
