/*
 * Plays the levels in order, repeating each until it is won or lost too many times in a row. In
 * each round Prepare claims and spends what the style allows, the steward opens the level, a new
 * Commander fights it by PlanFor's plan, and the steward leaves the battle. The run of defeats
 * decides on gems, spells and respect, and a win resets it.
 */
#include "campaign/campaign.h"

#include "engine/core/log.h"
#include "foundation/game_save.h"

namespace tusk {
namespace {

// Charges are scarce, so it keeps the strong spells for the levels that have beaten it.
constexpr int kChargesKept = 4;
constexpr int kCheapSpell = 40;  ///< In gems.
constexpr int kSpellsForEachDefeat = 3;
constexpr int kDefeatsBeforeShopping = 2;

constexpr float kRespectForEachDefeat = 0.25f;

int ChargesOwned() {
    int charges = 0;
    for (int id = 0; id < kSpellCount; ++id) charges += GameSave::Spell(static_cast<SpellType>(id)).Charges;
    return charges;
}

}  // namespace

std::optional<int> Campaign::Play(const Report& report) {
    driver.UntilScreen("Home");
    for (int level = settings.from, defeats = 0; level <= settings.to;) {
        Prepare(defeats);
        LogInfo("level {} with Warriors of level {}, {} coins, {} gems and {} spells", level,
                GameSave::Class(ClassType::Warrior).Level.Get(), GameSave::PlayerCoin.Get(),
                GameSave::PlayerGem.Get(), ChargesOwned());
        steward.OpenLevel(level);
        const Outcome outcome = Commander(driver, PlanFor(defeats)).Fight();
        report(level, outcome);
        steward.LeaveBattle(outcome.won);
        // Comes after the report and the way out of the battle, so the outcome is passed on first
        // and errors logged while leaving count too.
        if (LoggedErrorCount() > 0) throw PlayError("the game logged an error");

        defeats = outcome.won ? 0 : defeats + 1;
        if (defeats == settings.tries) return level;
        if (outcome.won) ++level;
    }
    return std::nullopt;
}

void Campaign::Prepare(int defeats) {
    if (settings.style == Style::Idle) return;
    steward.ClaimPassGifts();
    if (settings.style == Style::Frugal) return;
    steward.SpendCoins();
    if (defeats >= kDefeatsBeforeShopping) steward.SpendGems();
}

Plan Campaign::PlanFor(int defeats) const {
    Plan plan{.isIdle = settings.style == Style::Idle, .onlyClass = settings.onlyClass};
    plan.respect += kRespectForEachDefeat * static_cast<float>(defeats);
    // Undefeated, it casts one cheap spell at most, and only with more than 4 charges in hand.
    // After two defeats it may cast 6, with no such price limit, and respect has grown by 0.5.
    plan.spellsToCast = defeats > 0 ? defeats * kSpellsForEachDefeat : ChargesOwned() > kChargesKept ? 1 : 0;
    if (defeats == 0) plan.dearestSpell = kCheapSpell;
    return plan;
}

}  // namespace tusk
