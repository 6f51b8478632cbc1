/*
 * Follows a battle to the popup of its outcome, and checks that a kill at a write made meanwhile
 * would not store only a part of it. The watch finds the open popup and counts it when met and
 * when it pays. A window records the writes from its construction on; Close ends the recording,
 * sorts the writes by their frame with the watch's help and checks them, and Kill then goes back
 * to one of them.
 */
#include "monkey/outcome.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "hud/battle_hud.h"
#include "hud/popups/result_popups.h"

namespace tusk {

BattleHud* BattleOnScreen(World& world) {
    const std::string& name = world.ScreenName();
    return name == "Game" || name == "Tutorial" ? BattleHud::Existing() : nullptr;
}

bool HasFallen(World& world) {
    // The screen is tested first, so that the game manager is asked only during a battle. Once
    // isPlaying is off, a dead tower no longer counts.
    if (!BattleOnScreen(world) || !GameManager::Instance().isPlaying) return false;
    const GameManager& manager = GameManager::Instance();
    return manager.TowerOf(Army::Player).isDead || manager.TowerOf(Army::Enemy).isDead;
}

bool IsVictory(const RewardPopup& popup) {
    return dynamic_cast<const UIWinPopup*>(&popup) != nullptr;
}

Object& FieldOf(const RewardPopup& popup, const std::string& field) {
    // The field must exist in the scene, as the result is dereferenced unchecked. For a victory,
    // goldTxt is looked up as "UIWinPopup.goldTxt".
    return *FindTarget(fmt::format("{}.{}", IsVictory(popup) ? "UIWinPopup" : "UILosePopup", field));
}

const RewardPopup* OutcomeWatch::OpenPopup() {
    BattleHud* battle = BattleOnScreen(driver.Game());
    if (!battle) return nullptr;
    // The search takes in inactive popups too, so one per battle is enough. What was noted of the
    // last battle is dropped with its popups.
    if (popupsOf != battle) {
        popupsOf = battle;
        decidedAt.reset();
        popups.clear();
        for (RewardPopup* popup : driver.Game().FindAll<RewardPopup>(Among::All)) popups.emplace_back(popup);
    }
    for (const Ref<RewardPopup>& popup : popups) {
        if (popup && popup->GetObject().IsActive()) return popup.Get();
    }
    return nullptr;
}

void OutcomeWatch::Note(Tally& tally) {
    NoteOutcome();
    NotePopup(tally);
}

void OutcomeWatch::NoteOutcome() {
    if (!OpenPopup() || decidedAt) return;
    const Status outcome = GameManager::Instance().status;
    if (outcome == Status::Win || outcome == Status::Lose) decidedAt = driver.Game().time.frame;
}

void OutcomeWatch::NotePopup(Tally& tally) {
    const RewardPopup* popup = OpenPopup();
    // Closing a popup clears met, so one that opens again is counted again.
    if (popup != met.popup) {
        met = {};
        if (!popup) return;
        // The first game is level 0: its outcome marks it as played, which may come before its popup.
        const std::string kind = IsVictory(*popup) ? "victory" : "defeat";
        met = {.popup = popup,
               .kind = CurrentLevel() > 0 ? kind : "first game's " + kind,
               .goldTxt = FieldOf(*popup, "goldTxt"),
               .coins = FieldOf(*popup, "coinReward"),
               .offer = TextOf(FieldOf(*popup, "goldTxt")),
               .flightStart = std::nullopt};
        ++tally.popups[fmt::format("{} popups met", met.kind)];
        // Seen only once it pays, it cannot tell how.
        if (met.coins->IsActive()) met.flightStart = driver.Game().time.now;
        return;
    }
    // A set flightStart also marks the popup as already counted as collected.
    if (!popup || met.flightStart || !met.coins->IsActive()) return;
    met.flightStart = driver.Game().time.now;
    // An offer of "50" that now reads "100" was doubled by the ad. Both texts must start with a
    // number, or std::stoll throws.
    const bool doubled = std::stoll(TextOf(*met.goldTxt)) == 2 * std::stoll(met.offer);
    ++tally.popups[fmt::format("{} popups collected {} the ad", met.kind, doubled ? "with" : "without")];
}

// The recorder's lambda holds this, so the window must stay where it was built.
OutcomeWindow::OutcomeWindow(Driver& driver, Random& random, OutcomeWatch& watch, std::string opening)
    : driver(driver),
      watch(watch),
      opening(std::move(opening)),
      openedAt(driver.Game().time.realNow),
      fallenBefore(HasFallen(driver.Game())),
      before(MarksOf(driver.Save())),
      recorder(driver, random, [this] { return Now(); }) {}

Moment OutcomeWindow::Now() {
    // Runs as a write is timed, so fellAt is the frame of the first write that found a tower down.
    if (!fellAt && !fallenBefore && HasFallen(driver.Game())) fellAt = driver.Game().time.frame;
    return {"after " + opening, driver.Game().time.realNow - openedAt};
}

void OutcomeWindow::Close() {
    // A tower that fell within the window has its outcome still to come, so the recording goes on
    // until that is in.
    if (!fallenBefore && HasFallen(driver.Game())) {
        driver.Until("the outcome's broadcast and popup",
                     [this] { return watch.OpenPopup() && watch.DecidedAt(); });
    }
    recorder.Stop();
    recorder.Rename([this](const WriteRecorder::Write& write) {
        return Moment{fmt::format("{} ({})", write.moment.what, KindOf(write)), write.moment.seconds};
    });
    CheckAllOrNothing(before, recorder.Writes(), MarksOf(driver.Save()), "the battle's outcome");
}

std::string OutcomeWindow::KindOf(const WriteRecorder::Write& write) const {
    // An unset fellAt equals no frame. A write that matches both frames counts as the fall.
    if (write.frame == fellAt) return "the fall";
    if (write.frame == watch.DecidedAt()) return "the broadcast";
    return "other battle writes";
}

bool OutcomeWindow::Kill(Tally& tally) {
    // Without a write there is nothing to go back to, and the game is left running.
    if (recorder.Writes().empty()) return false;
    const WriteRecorder::Write* write = KillAtDrawnWrite(driver, recorder);
    if (write) ++tally.untapped[KindOf(*write)];
    return true;
}

}  // namespace tusk
