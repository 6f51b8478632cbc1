/*
 * Sells and trains units, with one queue per card. Train() takes the gold and raises the card's
 * count; the first unit in an empty queue starts a CountSlider() routine, which delivers units
 * until the count is zero and then ends. That count therefore also tells whether a routine is
 * running.
 */
#include "hud/controls/barracks.h"

#include "battle/game_manager.h"
#include "engine/content/fields.h"
#include "hud/battle_hud.h"
#include "meta/common/menu.h"

namespace tusk {
namespace {

bool IsArmyFull() {
    return GameManager::Instance().dataInGame->totalSpawnValuePlayer >= kArmyCap;
}

}  // namespace

TUSK_COMPONENT(Barracks);

void Barracks::Describe(Fields& fields) {
    fields("hud", hud);
}

ClassButton& Barracks::Card(ClassType type) const {
    for (const Ref<ClassButton>& card : cards) {
        if (card->classType == type) return *card;
    }
    // Callers must ask for a class that has a card; there is no null result to test for.
    throw std::out_of_range("no card trains that class");
}

Refusal Barracks::Check(const ClassButton& card) const {
    // The order of the tests decides which reason is given when several apply. A full army comes
    // first, and it is the one that Train() answers with a warning.
    if (IsArmyFull()) return Refusal::ArmyFull;
    if (card.classType == ClassType::Miner && !GameManager::Instance().HasFreeMineSlot())
        return Refusal::NoFreeMine;
    if (hud->goldInGame < static_cast<float>(card.classCost)) return Refusal::ShortOfGold;
    return Refusal::None;
}

void Barracks::Train(ClassButton& card, bool atOnce) {
    const Refusal refusal = Check(card);
    if (refusal == Refusal::ArmyFull) hud->WarningMaxAliveUnit();
    if (refusal != Refusal::None) return;

    hud->AddGold(-card.classCost);
    ++card.ordered;
    card.SetQueued(card.Queued() + 1);
    // A running routine will reach this unit by itself; a second one would count the same slider
    // down twice. So `atOnce` has an effect only on an empty queue.
    if (card.Queued() > 1) return;
    PlaySound(&MusicDB::buyAgent);
    StartRoutine(CountSlider(card, atOnce ? 0 : card.sliderCountdown->Max()));
}

// The card is taken by value because the routine outlives the call that started it, and its copy
// lasts across the waits.
Routine Barracks::CountSlider(Ref<ClassButton> card, float seconds) {
    card->sliderCountdown->SetActive(true);
    while (card->Queued() > 0) {
        // Zero seconds skips the inner loop, so the unit is deployed without waiting a frame.
        // Later units take the full time set below.
        card->sliderCountdown->SetValue(seconds);
        while (card->sliderCountdown->Value() > 0) {
            card->sliderCountdown->SetValue(card->sliderCountdown->Value() - Time().delta);
            co_await NextFrame();
        }
        hud->Deploy(card->classType);
        ++card->trained;
        card->SetQueued(card->Queued() - 1);
        // The delivered unit has left the count already, so it isn't refunded. With three queued
        // at 100 and the army full after the first, 200 comes back and the loop ends.
        if (card->Queued() > 0 && IsArmyFull()) RefundQueue(*card);
        seconds = card->sliderCountdown->Max();
    }
    card->sliderCountdown->SetActive(false);
}

// Queued units count for nothing against the cap, so a queue can be paid beyond it.
void Barracks::RefundQueue(ClassButton& card) {
    hud->WarningMaxAliveUnit();
    // The refund reads the count, so it must come before the count is cleared.
    hud->AddGold(card.classCost * card.Queued());
    card.SetQueued(0);
}

void Barracks::Close() {
    StopAllRoutines();
    // With the routines gone nothing would work off a queue, so the buttons stop taking orders
    // too.
    for (const Ref<ClassButton>& card : cards) card->button->interactable = false;
}

}  // namespace tusk
