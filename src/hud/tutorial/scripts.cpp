// The three guided battles, step by step.
#include "battle/ai/enemy_ai_controller.h"
#include "battle/battle_field.h"
#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "engine/tween/tween.h"
#include "hud/spells/ui_spell_manager.h"
#include "hud/tutorial/guide.h"

namespace tusk {

using enum ClassType;

// The first game

Routine FirstGameGuide::Script() {
    co_await TeachMining();
    co_await TeachWarriors();
    co_await TeachOtherClasses();
    co_await ShowOverview();

    // The enemy is set going only after the lessons, which wait as long as the player needs.
    EnemyAIController::Instance().ChangeState(Status::Attack);
    EnemyAIController::Instance().OnStartLevel();
    co_await FirstAttack(Pace::Running);
    AllowTraining(true);
    co_await WaitRealSeconds(3);
    Say("Destroy the enemy's tower to claim victory!");
    co_await WaitRealSeconds(10);
    Hush();
    // This never returns. Guide::End stops it when the battle is decided.
    co_await HintWhenIdle();
}

Routine FirstGameGuide::TeachMining() {
    AllowOnly(Miner);
    Say("Train a Miner.");
    // The hand comes a second late and opens no button, so the step waits for the Miner itself and
    // not for a tap. With nobody on the field the first Miner is trained at once, and may arrive
    // before the hint; unless killed, the hint would then bring the hand up after DropHand.
    const Ref<Tween> hint = tween::Delay(this, 1, [this] { PointAt(Card(Miner)); });
    co_await Arrival(Miner, 1);
    if (hint) hint->Kill();
    DropHand();
    Allow(Miner, false);
    Say("Miner will mine the Crystal for you");
    co_await WaitRealSeconds(5);
    Say("You can use Crystal to train troops");
    co_await WaitRealSeconds(5);
}

Routine FirstGameGuide::TeachWarriors() {
    limitsWarriors = true;
    Say("Train two Warriors to join the battle");
    co_await WaitRealSeconds(0.5f);
    Say("Train two Warriors");
    co_await AskFor(Warrior);
    co_await Arrival(Warrior, 1);
    Say("Warrior consume <color=#00ff00ff>1</color> values");
    Screen().highlightAliveTut->SetActive(true);
    // The card stays open while the first Warrior is in training. A player who has tapped twice by
    // now has ordered 2 and is not asked again; one who tapped once is.
    if (Card(Warrior).ordered < 2) co_await AskFor(Warrior);
    co_await Arrival(Warrior, 2);
    Say("Warriors are training and will join the battle shortly");
    Allow(Warrior, false);
    limitsWarriors = false;
    co_await WaitSeconds(6);
}

Routine FirstGameGuide::TeachOtherClasses() {
    static constexpr std::array<std::pair<ClassType, const char*>, 4> kLessons{{
        {Ranger, "Crossbowman consume <color=#00ff00ff>1</color> value"},
        {Knight, "Barbarian consume <color=#00ff00ff>2</color> values"},
        {Mage, "Mage consume <color=#00ff00ff>5</color> values"},
        {Giant, "Mammoth consume <color=#00ff00ff>4</color> values"},
    }};
    Say("Train some other types of troops.");
    for (const auto& lesson : kLessons) {
        AllowOnly(lesson.first);
        // The line about the class follows the tap, without waiting for the unit. A refusal such
        // as a full army also ends AskFor, so the lessons move on even if nothing could be
        // trained.
        co_await AskFor(lesson.first);
        Say(lesson.second);
    }
    // Giant is the last lesson, so this one wait keeps the highlight, lit since TeachWarriors, on
    // until the closing unit is there.
    co_await Arrival(Giant, 1);
    Screen().highlightAliveTut->SetActive(false);
}

Routine FirstGameGuide::ShowOverview() {
    Hush();
    AllowTraining(false);
    Screen().Couter->SetActive(true);
    // IsClosed turns true on the tap itself, not when the panel has finished shrinking, so time
    // starts again while the panel is still on its way out.
    HoldTime(true);
    while (!Screen().Couter->IsClosed()) co_await NextFrame();
    HoldTime(false);
}

// A player who has not touched the screen for a while is shown the cards again, one after another.
Routine FirstGameGuide::HintWhenIdle() {
    // The times must rise, because the search below runs from the back and takes the last one
    // reached. At 12.5 idle seconds that is Giant, below 7 there is none, and from 14 on it stays
    // Ranger until the count is reset. A full army holds the count at 0, so no card is suggested
    // that could not be used.
    static constexpr std::array<std::pair<float, ClassType>, 4> kHints{
        {{7, Warrior}, {12, Giant}, {13, Knight}, {14, Ranger}}};
    for (float idle = 0;; idle += Time().delta) {
        if (Use<Input>().WasPointerPressed() ||
            Screen().barracks->Check(Card(Warrior)) == Refusal::ArmyFull) {
            idle = 0;
            DropHand();
        }
        const auto due =
            std::find_if(kHints.rbegin(), kHints.rend(), [idle](auto hint) { return idle >= hint.first; });
        if (due != kHints.rend()) PointAt(Card(due->second));
        co_await NextFrame();
    }
}

// Level 1

Routine LevelOneGuide::Script() {
    Screen().AddGold(1200);
    EnemyAIController::Instance().OnStartLevel();
    limitsWarriors = true;
    // Cast early, Storm Mining would still be cooling down when its lesson comes.
    UiSpellManager& bar = UiSpellManager::Instance();
    bar.ButtonOf(SpellType::DoubleExploitSpeed).button->interactable = false;
    co_await TeachAttack();
    co_await TeachReinforcing();
    co_await TeachRetreat();
    co_await TeachBlackHole();
    co_await TeachDefence();
    co_await TeachStormMining();

    // By now TeachReinforcing has cleared both tap limits, so the cards opened here stay open
    // however often they are tapped.
    SayFor(4, "Strategic spell usage unlocks the path to triumph in battles!");
    AllowTraining(true);
    bar.agent->interactable = true;
    bar.poiter->PointAt(bar.agent->GetObject());
}

bool LevelOneGuide::AllowsTap(ClassButton& card) {
    const bool isThirdRanger = limitsRangers && card.classType == Ranger && card.Queued() >= 2;
    // Unlike the third Warrior, the third Ranger is still trained: the card locks, but the base
    // rule lets the tap through. If the barracks would refuse the tap, for want of gold say, the
    // card stays open for another try.
    if (isThirdRanger && Screen().barracks->Check(card) == Refusal::None) Allow(Ranger, false);
    return Guide::AllowsTap(card);
}

// It ends early if a third tap locks the card.
Routine LevelOneGuide::TwoWarriors() {
    // The goal counts from what has already been trained: 0 gives 2 in TeachAttack, and 2 gives 4
    // in TeachReinforcing. A player who taps once sees the queue empty at one short of the goal
    // and is asked for one more; two quick taps need no second request.
    const int goal = Card(Warrior).trained + 2;
    if (Card(Warrior).Queued() == 0) co_await AskFor(Warrior, Pace::Stopped);
    while (Card(Warrior).trained < goal && IsAllowed(Warrior)) {
        if (Card(Warrior).Queued() == 0) {
            Say("Just one more Warrior");
            co_await AskFor(Warrior, Pace::Stopped);
        }
        co_await NextFrame();
    }
}

Routine LevelOneGuide::TeachAttack() {
    Allow(Warrior);
    Say("Train two Warriors to join the battle");
    co_await WaitRealSeconds(0.5f);
    co_await TwoWarriors();
    // TwoWarriors may have ended on the lock with Warriors still queued, so the arrival is awaited
    // separately.
    co_await Arrival(Warrior, 2);
    Allow(Warrior, false);
    Hush();
    co_await WaitRealSeconds(7);
    co_await FirstAttack(Pace::Stopped);
    // AskFor opens its own button but does not close it. Locking the orders after each lesson
    // leaves the next one a single order to offer.
    Screen().orders.Lock();
    co_await WaitRealSeconds(3);
}

Routine LevelOneGuide::TeachReinforcing() {
    SayFor(7, "Be careful! Enemy forces are mounting a strong attack. Train troops as quickly as possible");
    co_await WaitRealSeconds(3);
    co_await TwoWarriors();
    // Read before the next line locks the card for everyone. At this point only a swallowed third
    // tap can have closed it.
    const bool tappedThrice = !IsAllowed(Warrior);
    Allow(Warrior, false);
    limitsWarriors = false;
    Say(tappedThrice ? "Warrior consume <color=#00ff00ff>1</color> value" : "We need other classes as well");
    // After a third tap there may be Warriors still in the queue, and a running pace does not hold
    // time over them.
    const Pace pace = tappedThrice ? Pace::Running : Pace::Stopped;
    co_await AskFor(Ranger, pace);
    co_await Arrival(Ranger, 1);
    if (Card(Ranger).Queued() < 2) co_await AskFor(Ranger, Pace::Stopped);
    co_await Arrival(Ranger, 2);
    Allow(Ranger, false);
    limitsRangers = false;
}

Routine LevelOneGuide::TeachRetreat() {
    Say("Tap here to retreat your units to safety");
    co_await AskFor(Screen().orders.retreat, Pace::Stopped);
    Screen().orders.Lock();
}

Routine LevelOneGuide::TeachBlackHole() {
    Say("Let use spell to control the combat");
    co_await AskFor(Screen().spellBoardBtn);
    Hush();
    // Keeps the player on the spell board, since the step below ends only when the spell has been
    // cast.
    Screen().classBoardBtn->interactable = false;
    Screen().panelSpell->SetActive(true);
    Screen().MoveSwipeHintToSpellBar("Slide to find Black Hole spell ");
    co_await AskFor(SpellType::BlackHold, Screen().sliderPointer);
    Screen().panelSpell->SetActive(false);
}

Routine LevelOneGuide::TeachDefence() {
    const auto isDefending = [] { return GameManager::Instance().status == Status::Defender; };
    Screen().orders.defend->interactable = true;
    // The player gets three real seconds to find the order unprompted. If the army is defending by
    // then, the lesson is skipped; otherwise the hand points at the button and time stops.
    const double patience = Time().realNow + 3;
    while (Time().realNow < patience && !isDefending()) co_await NextFrame();
    if (isDefending()) co_return;
    Say("We survived this wave! Tap defend so our troops can get back out there!");
    co_await AskFor(Screen().orders.defend, Pace::Stopped);
}

Routine LevelOneGuide::TeachStormMining() {
    Allow(Miner);
    Say("Let's comeback with our class");
    co_await AskFor(Screen().classBoardBtn);
    Screen().spellBoardBtn->interactable = false;
    FieldView().LookAt(GameManager::Instance().statue->Position().x);
    Say("Always remember that Miner is a vital priority");
    co_await AskFor(Miner);
    // The number ordered is read once, at the call, so the wait covers the Miners ordered so far.
    // They arrive before the card is locked and the next step stops time.
    co_await Arrival(Miner, Card(Miner).ordered);
    Allow(Miner, false);
    co_await AskFor(Screen().spellBoardBtn, Pace::Stopped);
    Screen().classBoardBtn->interactable = false;
    Say("Use Storm Mining spell to increase mining speed, thus enabling us to train troops faster");
    co_await AskFor(SpellType::DoubleExploitSpeed, Screen().sliderPointerLeft);
}

// Level 2

Routine LevelTwoGuide::Script() {
    Screen().AddGold(1000);
    // Deploy puts units straight on the field without the barracks. The six Miners join the two
    // that UITutorial::OnClickStartBtn has placed.
    for (int i = 0; i < 5; ++i) Screen().Deploy(Warrior);
    for (int i = 0; i < 6; ++i) Screen().Deploy(Miner);
    AllowTraining(true);
    Screen().orders.Unlock();
    Screen().speedBtn->interactable = true;
    Screen().spellBoardBtn->interactable = true;
    const auto& icons = Screen().listBuffBtn;
    for (const Ref<ClassBuffButton>& icon : icons) {
        // These connections outlast the script, so the icons keep answering after the lesson. That
        // is why both handlers first check that the battle is still underway.
        icon->Get<Button>()->onPress.Connect(this, [this] { OnAuraHeld(); });
        icon->Get<Button>()->onRelease.Connect(this, [this] { OnAuraReleased(); });
    }
    co_await WaitRealSeconds(9);

    EnemyAIController::Instance().OnStartLevel();
    // Only an icon that is running can be taught. If no aura is lit after the wait, the script
    // ends without the lesson.
    const auto lit = std::ranges::find_if(icons, [](const auto& icon) { return icon->IsRunning(); });
    if (lit != icons.end()) co_await TeachAura(*lit);
}

Routine LevelTwoGuide::TeachAura(Ref<ClassBuffButton> icon) {
    // The icons already answer during the wait before this lesson, so an earlier hold must not
    // count.
    wasHeld = false;
    Say("Hold to know the effect");
    SayAfter(3, "When enough troops are trained, you can activate their aura effect");
    PointAt(*icon);
    HoldTime(true);
    while (!wasHeld && icon->IsRunning()) co_await NextFrame();
    HoldTime(false);
    DropHand();
    // After a hold, OnAuraHeld has already hushed the lesson, and a quick release may have put up
    // a new line that another Hush would cut off. This one is for an aura that went out before it
    // was held.
    if (!wasHeld) Hush();
}

void LevelTwoGuide::OnAuraHeld() {
    if (!Screen().IsUnderway()) return;
    wasHeld = true;
    Hush();
    // Without this, a release at 0 seconds and a new hold at 5 would see the book vanish at 7, in
    // the middle of the hold.
    if (bookTimer) bookTimer->Kill();
    Screen().iconBook->SetActive(true);
}

void LevelTwoGuide::OnAuraReleased() {
    if (!Screen().IsUnderway()) return;
    SayFor(7, "For in-depth class knowledge, you can find and tap the icon beyond the home scene! ");
    bookTimer = tween::Delay(this, 7, [this] { Screen().iconBook->SetActive(false); });
}

}  // namespace tusk
