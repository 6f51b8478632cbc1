/// The end of a battle as the monkey sees it: the writes from a tower's fall until the popup of the
/// outcome shows, and the popup after each frame: which is open, what it offered when it was first seen,
/// and when its flight of coins began.
#pragma once

#include <optional>

#include "monkey/common.h"

namespace tusk {

class BattleHud;
class RewardPopup;

/// The battle on screen, if any. Searches walk the whole scene, so it looks only on a battle's screens.
BattleHud* BattleOnScreen(World& world);

/// Whether a tower of the battle on screen has fallen.
bool HasFallen(World& world);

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

    /// After each frame: notes the frame that broadcast the outcome, and counts the popup once when it is
    /// met, and once more when it pays: by the ad, which doubles the offer, or without it.
    void Note(Tally& tally);

    /// It keeps the popups of the battle that it last looked at.
    const RewardPopup* OpenPopup();

    const Met& Seen() const { return met; }

    /// The frame of the battle on screen that broadcast its outcome, once one has.
    std::optional<std::int64_t> DecidedAt() const { return decidedAt; }

private:
    void NoteOutcome();
    void NotePopup(Tally& tally);

    Driver& driver;
    Ref<BattleHud> popupsOf;
    std::vector<Ref<RewardPopup>> popups;
    std::optional<std::int64_t> decidedAt;
    Met met;
};

/// Watches the writes that no tap caused, from just before a tower falls, or may fall, until the outcome
/// has been broadcast and its popup shows: the fall's, the broadcast's 1.5 s later and the battle's own.
/// A kill at any of them must keep all of the outcome or none of it.
class OutcomeWindow {
public:
    /// `opening` is what may end the battle, such as "the strike".
    OutcomeWindow(Driver& driver, Random& random, OutcomeWatch& watch, std::string opening);

    /// Once that has been done. If a tower fell meanwhile, lets the game run on until the outcome has
    /// been broadcast and its popup shows. Throws a PlayError for a write that keeps only a part of the
    /// outcome.
    void Close();

    /// Kills the game at one of the writes, drawn at random, and counts the kill by what caused that
    /// write. False, and the game plays on, when nothing was written.
    bool Kill(Tally& tally);

private:
    Moment Now();
    std::string KindOf(const WriteRecorder::Write& write) const;

    Driver& driver;
    OutcomeWatch& watch;
    const std::string opening;
    const double openedAt;
    const bool fallenBefore;
    const Marks before;
    std::optional<std::int64_t> fellAt;
    WriteRecorder recorder;
};

}  // namespace tusk
