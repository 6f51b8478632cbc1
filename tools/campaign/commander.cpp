/*
 * Fights one battle by tapping the buttons of its HUD. While the battle is underway, Fight takes a
 * fresh Situation at each look and hands it to GiveOrder, CastSpell and Train, which may each make
 * a move. A guided battle asks FollowGuide first, and an idle plan outside one only presses start.
 * Moves go through TapIfReady, whose result matters: the times of the last order and cast, and the
 * spells left, change only after a tap was made.
 */
#include "campaign/commander.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "campaign/spell_sense.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "hud/spells/ui_spell_manager.h"
#include "hud/tutorial/ui_tutorial.h"

namespace tusk {
namespace {

// It is no quicker than a practised thumb.
constexpr float kSecondsBetweenLooks = 0.4f;
constexpr float kSecondsBetweenOrders = 3;
constexpr float kSecondsBetweenSpells = 1.5f;
constexpr float kLongestBattle = 20 * 60;

constexpr int kMiners = 10;
constexpr int kFewestMiners = 4;
constexpr float kOurHalf = 15;  ///< An enemy that has come this far is on its way to us.

constexpr float kLeastToAttack = 2400;
constexpr float kOddsToAttack = 2.5f;
constexpr float kOddsToFallBack = 0.6f;
constexpr float kNearlyFallen = 0.15f;
constexpr float kVanguardDepth = 40;
constexpr float kBowshot = 34;

constexpr std::array kFighters{ClassType::Warrior, ClassType::Ranger, ClassType::Knight, ClassType::Mage,
                               ClassType::Giant};
constexpr std::array kShooters{ClassType::Ranger, ClassType::Mage, ClassType::RangerBoss,
                               ClassType::MageBoss};
using Shares = std::array<float, kFighters.size()>;

/// How to divide the army's crystals among kFighters, for each class that the enemy may field.
constexpr std::array<std::pair<ClassType, Shares>, 8> kAnswers{{
    {ClassType::Warrior, {2, 1, 1, 4, 2}},
    {ClassType::Ranger, {3, 1, 4, 0, 2}},
    {ClassType::Knight, {2, 2, 3, 2, 1}},
    {ClassType::Mage, {1, 5, 3, 1, 0}},
    {ClassType::Giant, {2, 3, 1, 3, 1}},
    {ClassType::SkeletonBoss, {1, 4, 1, 0, 4}},
    {ClassType::RangerBoss, {4, 3, 3, 0, 0}},
    {ClassType::MageBoss, {1, 4, 1, 0, 4}},
}};
/// What it trains before it has seen anybody, as if for an enemy of this worth.
constexpr Shares kUsualShares{2.5f, 2.5f, 2.5f, 1, 1.5f};
// Weighs as much as this worth of real enemies, so the usual mix fades as the enemy's army grows.
constexpr float kUsualWorth = 500;

// The HUD must exist already, so a battle has to be open before Fight is called.
BattleHud& Hud() {
    return *BattleHud::Existing();
}

float Now() {
    return GameManager::Instance().timeGame;
}

const ClassButton& Card(ClassType type) {
    return Hud().barracks->Card(type);
}

bool IsOffered(ClassType type) {
    return Card(type).GetObject().IsActiveSelf();
}

/// On the field or paid for.
int Mustered(const Situation& view, ClassType type) {
    return view.ours.Of(type).Count() + Card(type).Queued();
}

bool IsHardPressed(const Situation& view) {
    return view.theirs.Between(-INFINITY, kOurHalf).Worth() > 0.7f * view.ours.Worth();
}

/// A line that only defends is shot to pieces from beyond its reach.
bool IsUnderFire(const Situation& view) {
    // Looks one bowshot ahead of our foremost unit but not beyond our half: a lead of -30 looks as
    // far as 4, a lead of -10 as far as 15 and not 24.
    const Force near = view.theirs.Between(-INFINITY, std::min(view.ourLead + kBowshot, kOurHalf));
    return std::ranges::any_of(kShooters, [&](ClassType type) { return near.Of(type).Count() > 0; });
}

// Adds up the answers, weighted by the worth of each enemy class. Against Mages worth 500 alone,
// Rangers get 2.5 * 500 + 5 * 500 = 3750 and Warriors 1750. The usual shares keep the sum above
// zero, and ChooseFighter divides by it.
float ShareOf(size_t fighter, const Force& enemy) {
    float share = kUsualShares[fighter] * kUsualWorth;
    for (const auto& [foe, answer] : kAnswers) share += answer[fighter] * enemy.Of(foe).Worth();
    return share;
}

std::string Describe(const Force& force) {
    std::string text;
    for (int id = static_cast<int>(ClassType::Miner); id <= static_cast<int>(ClassType::MageBoss); ++id) {
        const auto type = static_cast<ClassType>(id);
        if (const int count = force.Of(type).Count()) text += fmt::format(" {} {}", count, NameOf(type));
    }
    return text;
}

std::string Describe(const Situation& view) {
    return fmt::format("{:.0f} s, {} crystals; tower {:.2f},{} up to {:.0f}; tower {:.2f},{} up to {:.0f}",
                       Now(), view.gold, view.ourTower, Describe(view.ours), view.ourLead, view.theirTower,
                       Describe(view.theirs), view.theirLead);
}

}  // namespace

Outcome Commander::Fight() {
    // The first game starts by itself.
    driver.Until("the start", [] { return Hud().IsUnderway() || IsReady(Hud().startBtn->GetObject()); });
    if (!Hud().IsUnderway()) driver.Tap(Hud().startBtn->GetObject());

    // This limit runs on the clock of Time(), while the pauses between orders and spells run on
    // timeGame through Now. The two must not be mixed.
    const double deadline = Time().realNow + kLongestBattle;
    const bool isGuided = Hud().IsTutorial();
    for (; Hud().IsUnderway(); driver.Wait(kSecondsBetweenLooks)) {
        const Situation view = Situation::Look(plan.respect);
        if (Time().realNow > deadline) throw PlayError("the battle does not end: " + Describe(view));
        // In a guided battle the idle flag is not consulted: whenever FollowGuide gives false, the
        // look goes on to orders, spells and training.
        if (isGuided ? FollowGuide() : plan.isIdle) continue;
        GiveOrder(view);
        CastSpell(view);
        Train(view);
    }
    LogInfo("the end at {}", Describe(Situation::Look()));
    return {.won = GameManager::Instance().statueEnemy->isDead, .seconds = Now()};
}

bool Commander::FollowGuide() {
    if (const Object* close = FindTarget("CloseCoutter.close"); close && TapIfReady(*close)) return true;
    for (const GuideHand* hand : Hud().GetObject().GetAllInChildren<GuideHand>(Among::Active)) {
        if (hand->Target() && TapIfReady(*hand->Target())) return true;
    }
    // With nothing to tap, it still gives true while a trainable class has a locked card, so that
    // the commander waits for the guide.
    return std::ranges::any_of(kTrainableClasses,
                               [](ClassType type) { return !Card(type).button->interactable; });
}

void Commander::GiveOrder(const Situation& view) {
    const Status order = ChooseOrder(view);
    if (order == GameManager::Instance().status || Now() - lastOrderAt < kSecondsBetweenOrders) return;
    const OrderBar& bar = Hud().orders;
    if (!TapIfReady((order == Status::Attack ? bar.attack : bar.defend)->GetObject())) return;
    lastOrderAt = Now();
    LogInfo("{} at {}", NameOf(order), Describe(view));
}

// Attacking takes far better odds than staying on the attack, so that the order does not flip to
// and fro. Against a worth of 1000 it sets out at 2500, and once past our half it turns back when
// the vanguard is under 600 or the whole army under 800.
Status Commander::ChooseOrder(const Situation& view) {
    const float ours = view.ours.Worth();
    const float theirs = view.theirs.Worth();
    if (GameManager::Instance().status == Status::Attack && view.ourLead > kOurHalf) {
        const float vanguard = view.ours.Between(view.ourLead - kVanguardDepth, INFINITY).Worth();
        const bool isSpent = vanguard < kOddsToFallBack * theirs || ours < kLeastToAttack / 3;
        // A tower this close to falling is worth finishing, even with a spent army.
        return isSpent && view.theirTower > kNearlyFallen ? Status::Defender : Status::Attack;
    }
    // At the cap Train adds nobody, so waiting would not make the army any stronger.
    const bool isStrong =
        ours >= std::max(kLeastToAttack, kOddsToAttack * theirs) || view.armyValue >= kArmyCap;
    return isStrong || IsUnderFire(view) ? Status::Attack : Status::Defender;
}

void Commander::Train(const Situation& view) {
    if (view.armyValue >= kArmyCap) return;
    const std::optional<ClassType> type = WantsMiner(view) ? ClassType::Miner : ChooseFighter(view);
    if (type && view.gold >= Card(*type).classCost) TapCard(*Card(*type).button, *Hud().classBoardBtn);
}

bool Commander::WantsMiner(const Situation& view) {
    // The enemy comes from the right, so a lead below our pivot means that it has passed it, and
    // new miners would walk into it.
    const bool minesAreOverrun = view.theirLead < GameManager::Instance().PivotOf(Army::Player).x;
    const int wanted = minesAreOverrun ? 0 : IsHardPressed(view) ? kFewestMiners : kMiners;
    return Mustered(view, ClassType::Miner) < wanted && Card(ClassType::Miner).Queued() < 2;
}

// The class that lags farthest behind its share. It saves up for that one, unless the enemy is at the door.
std::optional<ClassType> Commander::ChooseFighter(const Situation& view) const {
    const bool isHardPressed = IsHardPressed(view);
    std::optional<ClassType> choice;
    float leastFilled = INFINITY;
    for (size_t i = 0; i < kFighters.size(); ++i) {
        const ClassType type = kFighters[i];
        const ClassButton& card = Card(type);
        if (!IsOffered(type) || plan.onlyClass.value_or(type) != type || card.Queued() >= 2) continue;
        if (isHardPressed && card.classCost > view.gold) continue;
        // The extra half unit lets cost and share count even with none mustered. Otherwise such
        // classes would tie at zero and the first in kFighters would win. Two units at a cost of
        // 100 make 250, which fills a share of 1250 to 0.2.
        const float spent =
            (static_cast<float>(Mustered(view, type)) + 0.5f) * static_cast<float>(card.classCost);
        const float filled = spent / ShareOf(i, view.theirs);
        if (filled >= leastFilled) continue;
        leastFilled = filled;
        choice = type;
    }
    return choice;
}

void Commander::CastSpell(const Situation& view) {
    if (plan.spellsToCast == 0 || Now() - lastCastAt < kSecondsBetweenSpells) return;
    const UiSpellManager& bar = UiSpellManager::Instance();
    // Tries the highest spell number first and casts one spell at most in a look. A spell whose
    // button cannot be tapped gives way to the next.
    for (int id = kSpellCount - 1; id >= 0; --id) {
        const auto spell = static_cast<SpellType>(id);
        const int price = GameManager::Instance().spellSupport.GetSpellDataByType(spell)->gemCost;
        if (price > plan.dearestSpell || !bar.CanCast(spell) || !IsGoodMomentFor(spell, view)) continue;
        if (!TapCard(*bar.ButtonOf(spell).button, *Hud().spellBoardBtn)) continue;
        --plan.spellsToCast;
        lastCastAt = Now();
        return LogInfo("{} at {}", NameOf(spell), Describe(view));
    }
}

bool Commander::TapCard(const Button& card, const Button& tab) {
    // A card on a closed board is not active, so its tab is tapped first. If the card is not ready
    // straight after that, the result is false and a later look can try again.
    if (!card.GetObject().IsActive()) TapIfReady(tab.GetObject());
    return TapIfReady(card.GetObject());
}

bool Commander::TapIfReady(const Object& object) {
    if (!object.IsActive()) return false;
    // Scrolling comes before the question of readiness, because it may be what brings the object
    // within reach.
    ScrollIntoView(object);
    if (!IsReady(object)) return false;
    driver.Tap(object);
    return true;
}

}  // namespace tusk
