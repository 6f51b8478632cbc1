/*
 * Plays a guided battle as coroutines that open a control, point the hand at it, and check every
 * frame until the player's act shows in the game's state. The steps share one pendingLine,
 * wasTapped and holdsTime, so two of them cannot wait side by side. Time is held through HoldTime,
 * and each AskFor releases it before returning, so the next step starts with time running.
 */
#include "hud/tutorial/guide.h"

#include "engine/tween/tween.h"
#include "hud/spells/ui_spell_manager.h"

namespace tusk {
namespace {

constexpr float kSwipeHintSeconds = 3;

}  // namespace

void Guide::End() {
    // Routines stop first, since one still running could point the hand or hold time again on the
    // next frame. A stopped routine never reaches its own closing lines, so the calls below do
    // that work.
    StopAllRoutines();
    tween::KillAll(this);
    Hush();
    for (GuideHand* hand : GetObject().GetAllInChildren<GuideHand>()) hand->Hide();
    HoldTime(false);
}

bool Guide::AllowsTap(ClassButton& card) {
    if (!limitsWarriors || card.classType != ClassType::Warrior || card.Queued() < 2) return true;
    Allow(ClassType::Warrior, false);
    return false;
}

void Guide::Say(std::string text) {
    Hush();
    Screen().textTutorial->text = std::move(text);
    Screen().tutPopup->SetActive(true);
}

void Guide::SayFor(float seconds, std::string text) {
    Say(std::move(text));
    // Set after Say, whose Hush kills the earlier pendingLine. The other way round, it would kill
    // this new one.
    pendingLine = tween::Delay(this, seconds, [this] { Hush(); });
}

void Guide::SayAfter(float seconds, std::string text) {
    pendingLine = tween::Delay(this, seconds, [this, text] { Say(text); });
}

void Guide::Hush() {
    if (pendingLine) pendingLine->Kill();
    Screen().tutPopup->SetActive(false);
}

void Guide::PointAt(const Component& target) const {
    Screen().pointer->PointAt(target.GetObject());
}

void Guide::DropHand() const {
    Screen().pointer->Hide();
}

void Guide::AllowOnly(ClassType type) const {
    AllowTraining(false);
    Allow(type);
}

void Guide::AllowTraining(bool allowed) const {
    for (const ClassType type : kTrainableClasses) Allow(type, allowed);
}

void Guide::HoldTime(bool hold) {
    // AskFor calls this every frame, and repeats end here. If a tap calls ResumeTime while
    // holdsTime is true, another HoldTime(true) does nothing, so time keeps running until a false
    // and then a true arrive.
    if (std::exchange(holdsTime, hold) == hold) return;
    if (hold) {
        Time().scale = 0;
    } else {
        Screen().ResumeTime();
    }
}

// Gold comes with time, so time runs while it is short. Any other refusal ends the step, and so does an
// arrival, which answers it as well as a tap would.
Routine Guide::AskFor(ClassType type, Pace pace) {
    const Ref<ClassButton> card = Card(type);
    const int ordered = card->ordered;
    const int trained = card->trained;
    Allow(type);
    PointAt(*card);
    while (card->ordered == ordered && card->trained == trained) {
        const Refusal refusal = Screen().barracks->Check(*card);
        if (refusal != Refusal::None && refusal != Refusal::ShortOfGold) break;
        HoldTime(pace == Pace::Stopped && refusal == Refusal::None);
        co_await NextFrame();
    }
    DropHand();
    HoldTime(false);
}

Routine Guide::AskFor(Ref<Button> button, Pace pace) {
    wasTapped = false;
    button->interactable = true;
    button->onClick.Connect(this, [this] { wasTapped = true; });
    PointAt(*button);
    HoldTime(pace == Pace::Stopped);
    while (!wasTapped) co_await NextFrame();
    // Left connected, a later click on this button would set wasTapped during another button's
    // step and end it too soon.
    button->onClick.Disconnect(this);
    DropHand();
    HoldTime(false);
}

Routine Guide::AskFor(SpellType type, Ref<Object> swipeHint) {
    const Ref<SpellButton> card = UiSpellManager::Instance().ButtonOf(type);
    const Ref<Object> freeTag = UiSpellManager::Instance().paneltut;
    const Ref<Object> gesture = swipeHint->Find("gesture");
    freeTag->SetActive(true);
    swipeHint->SetActive(true);
    card->button->interactable = true;
    card->poiter->PointAt(card->GetObject());
    // The cooldown ends the step, not the tap, so a spell that is already cooling down ends it at
    // once.
    while (!card->IsCoolingDown()) {
        HoldTime(UiSpellManager::Instance().CanCast(type));
        gesture->SetActive(!card->poiter->IsTargetInView());
        co_await NextFrame();
    }
    swipeHint->SetActive(false);
    freeTag->SetActive(false);
    card->poiter->Hide();
    HoldTime(false);
}

Routine Guide::Arrival(ClassType type, int count) {
    while (Card(type).trained < count) co_await NextFrame();
}

Routine Guide::FirstAttack(Pace pace) {
    AllowTraining(false);
    Say("Tap to Attack");
    co_await AskFor(Screen().orders.attack, pace);
    Hush();
    Screen().speedBtn->interactable = true;
    Screen().sliderPointer->SetActive(true);
    // Runs beside the script, which goes on at once. If the battle is decided sooner, End kills
    // this delay and UITutorial::OnDecided hides the hint.
    tween::Delay(this, kSwipeHintSeconds, [this] { Screen().sliderPointer->SetActive(false); });
}

}  // namespace tusk
