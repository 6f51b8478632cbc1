/// What each way of playing shares: the save that it starts from, the kill of the game at one of its
/// writes, the check that no write keeps only a part of a battle's outcome or of what a tap led to, and
/// the counts for the report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/random.h"
#include "platform/preferences.h"
#include "playtest/driver.h"

namespace tusk {

/// Writes the save of a player who has finished the tutorial and reached that level, with that many coins
/// and gems.
void SeedSave(Preferences& save, int level, int wealth);

/// Plays one save, from a seed of its own so that a failure can be replayed without those before it: a
/// new player, or one along the campaign who may be poor or rich, and maybe at a guided level. A
/// PlayError that `play` throws comes out naming the seed.
void PlayOneSave(Content& content, std::uint64_t seed, bool mayBeGuided,
                 const std::function<void(Driver&, Random&)>& play);

/// When a write came: so long after a tap, into the flight of coins of a popup that ends a battle, or
/// after what may end a battle.
struct Moment {
    std::string what;
    double seconds;
};

/// What the monkey did and met, for its report.
struct Tally {
    /// By the screen and popup that they were made on.
    std::map<std::string, int> actions;
    /// The popups that end a battle, met, and collected with the ad or without it.
    std::map<std::string, int> popups;
    /// Kills at a write after a tap, by when it came, in half seconds.
    std::map<std::pair<std::string, int>, int> kills;
    /// Kills at a write that no tap caused, by what did: the fall, the broadcast or the battle.
    std::map<std::string, int> untapped;
    /// Kills while the popup of a battle's outcome waits for its tap, by the popup.
    std::map<std::string, int> waiting;

    void Add(const Tally& other);
    void Print() const;
};

/// What the player has and must never have less than none of: coins, gems and each spell's charges.
std::vector<std::string> BalanceKeys();

/// What the balances and the marks that say what has been paid for the outcome of a battle hold; none
/// for a key that is unset.
using Marks = std::map<std::string, std::optional<Preferences::Value>>;
Marks MarksOf(const Preferences& save);

/// The save's files, copied aside so that a kill can go back to them.
class SaveCopy {
public:
    /// Into a folder of that name beside the save.
    SaveCopy(const Driver& driver, const std::string& name);
    ~SaveCopy();
    SaveCopy(const SaveCopy&) = delete;
    SaveCopy& operator=(const SaveCopy&) = delete;

    /// The files as they are now.
    void Take();
    /// Puts the save back as it was when taken, once the game is killed.
    void PutBack() const;

private:
    const std::filesystem::path folder, aside;
};

/// Hears each write of the save, and keeps its marks, its frame and when it came. The files of one
/// write, drawn at random with each as likely as another, are copied aside so that a kill can go back to
/// them.
class WriteRecorder {
public:
    struct Write {
        Moment moment;
        Marks marks;
        std::int64_t frame;
    };

    WriteRecorder(Driver& driver, Random& random, std::function<Moment()> now);
    ~WriteRecorder();
    WriteRecorder(const WriteRecorder&) = delete;
    WriteRecorder& operator=(const WriteRecorder&) = delete;

    /// Before the game is killed.
    void Stop();

    const std::vector<Write>& Writes() const { return writes; }

    /// Tells anew when each write came, once that is known.
    void Rename(const std::function<Moment(const Write&)>& moment);

    /// Puts the save back as the drawn write left it, once the game is killed. None when nothing was
    /// written.
    const Write* Restore() const;

private:
    void Record();

    Driver& driver;
    Random& random;
    const std::function<Moment()> now;
    SaveCopy atTheKill;
    bool listening = true;
    std::vector<Write> writes;
    std::optional<size_t> drawn;
};

/// A kill at any write must leave the marks as they were before or as they are at the end: a reward is
/// never stored without the mark that it was paid, nor the mark without the reward. Throws a PlayError
/// that names the keys, each before, at that write and at the end, and says what was cut short: `what`,
/// such as "what followed the tap".
void CheckAllOrNothing(const Marks& before, const std::vector<WriteRecorder::Write>& writes, const Marks& end,
                       const std::string& what);

/// Kills the game, as a flat battery might, with the save left as the drawn write left it: the rest
/// never happened. Waits for Home, and returns that write; none when nothing was written.
const WriteRecorder::Write* KillAtDrawnWrite(Driver& driver, WriteRecorder& recorder);

/// The keys whose values differ between what was expected and what came, each with what it held first
/// and what came.
std::string Differences(const Marks& expected, const Marks& came, const Marks& first);

}  // namespace tusk
