/*
 * Prepares a save, plays one run on it, and lets a run go back to the moment of one of its writes.
 * While play goes on, a WriteRecorder notes the marks at each stored write and keeps the files of
 * one of them in a SaveCopy. The noted marks can then be checked against those before and after,
 * and the game killed and brought back from the kept files. The recorder must stop before the
 * kill, and the files go back only after it. A Tally adds up what the runs report.
 */
#include "monkey/common.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "foundation/game_save.h"

namespace tusk {
namespace {

/// What a kill leaves of the save.
constexpr const char* kSaveFiles[] = {"save.db", "save.db-wal"};

/// A new player, or one somewhere along the campaign who may be poor or rich, and now and then one at a
/// guided level.
void ChooseSave(Preferences& save, Random& random, bool mayBeGuided) {
    // The richest purse still fits an int, with 147,483,647 to spare before it would overflow.
    static constexpr int kWealth[] = {0, 300, 20'000, 2'000'000'000};
    if (random.Int(0, 4) == 0) return;
    const bool guided = mayBeGuided && random.Int(0, 3) == 0;
    SeedSave(save, guided ? random.Int(1, 3) : random.Int(3, 62), random.Pick(kWealth));
}

/// The balances, and what the outcome of a battle leaves besides them: the level and what it unlocks,
/// the losses on the level and the wins towards the map's chest, and the marks that say what has been
/// paid for.
std::vector<std::string> MarkKeys() {
    using namespace GameSave;
    std::vector<std::string> keys = BalanceKeys();
    for (const SaveKey& key : {PlayerLevel.key, IsUnlockTechnology.key, IsUnlockCharacterUpgrade.key,
                               TotalLosePerLevel.key, SelectMapChest.key, FirstStartGame.key,
                               IsDoneTutorial.key, IsCanShowRatingPopup.key, numberLuckyWheel.key}) {
        keys.push_back(key.Text());
    }
    return keys;
}

std::string Describe(const std::optional<Preferences::Value>& value) {
    if (!value) return "unset";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

}  // namespace

void SeedSave(Preferences& save, int level, int wealth) {
    using namespace GameSave;
    SeedLevel(save, level);
    save.Set(PlayerCoin.key.Text(), wealth);
    save.Set(PlayerGem.key.Text(), wealth);
    // As many charges of each spell as its wealth might have bought, so that battles are won as well.
    constexpr int kMostCharges = 30;
    for (int spell = 0; spell < kSpellCount; ++spell) {
        // A wealth of 300 gives 3 charges of each spell, and 20,000 would give 200 but is held to
        // 30.
        save.Set(Spell(static_cast<SpellType>(spell)).Charges.key.Text(),
                 std::min(wealth / 100, kMostCharges));
    }
}

void PlayOneSave(Content& content, std::uint64_t seed, bool mayBeGuided,
                 const std::function<void(Driver&, Random&)>& play) {
    static constexpr Vec2 kSizes[] = {{1920, 1080}, {2400, 1080}, {1024, 768}};
    // This one generator picks the window's size, then the save, then feeds the play, so an added
    // or moved draw changes what a given seed replays.
    Random random(seed);
    Driver driver(content, {.saveFolder = "", .size = random.Pick(kSizes), .seed = seed});
    ChooseSave(driver.Save(), random, mayBeGuided);
    try {
        play(driver, random);
    } catch (const PlayError& error) {
        throw PlayError(fmt::format("seed {}, {}", seed, error.what()));
    }
}

void Tally::Add(const Tally& other) {
    for (const auto& [where, count] : other.actions) actions[where] += count;
    for (const auto& [what, count] : other.popups) popups[what] += count;
    for (const auto& [where, count] : other.kills) kills[where] += count;
    for (const auto& [what, count] : other.untapped) untapped[what] += count;
    for (const auto& [popup, count] : other.waiting) waiting[popup] += count;
}

void Tally::Print() const {
    for (const auto& [where, count] : actions) fmt::print("{:>8} actions on {}\n", count, where);
    for (const auto& [what, count] : popups) fmt::print("{:>8} {}\n", count, what);
    // The key counts half seconds, so 3 prints as 1.5 s.
    for (const auto& [moment, count] : kills) {
        fmt::print("{:>8} kills at a write {:.1f} s {}\n", count, moment.second / 2.0, moment.first);
    }
    // Each kind, also where there were none: a write that moves from one to another shows.
    for (const char* kind : {"the fall", "the broadcast", "other battle writes"}) {
        // Looks the kind up without adding it, as the tally is const here. Only the kinds in this
        // list are printed, so a new one must be added to it.
        const auto counted = untapped.find(kind);
        fmt::print("{:>8} kills at a write that no tap caused: {}\n",
                   counted == untapped.end() ? 0 : counted->second, kind);
    }
    for (const auto& [popup, count] : waiting) {
        fmt::print("{:>8} kills while a {} popup waits for its tap\n", count, popup);
    }
}

std::vector<std::string> BalanceKeys() {
    std::vector<std::string> keys{GameSave::PlayerCoin.key.Text(), GameSave::PlayerGem.key.Text()};
    for (int spell = 0; spell < kSpellCount; ++spell) {
        keys.push_back(GameSave::Spell(static_cast<SpellType>(spell)).Charges.key.Text());
    }
    return keys;
}

Marks MarksOf(const Preferences& save) {
    Marks marks;
    for (const std::string& key : MarkKeys()) {
        const Preferences::Value* value = save.Find(key);
        // An unset key gets an entry too. All marks made here therefore have the same keys, which
        // the comparisons and the calls of at() below rely on.
        marks[key] = value ? std::optional(*value) : std::nullopt;
    }
    return marks;
}

// The second path is built from the member `folder`, which must stay declared before `aside`.
// Copies that live at the same time need different names, or they would overwrite each other.
SaveCopy::SaveCopy(const Driver& driver, const std::string& name)
    : folder(driver.SaveFolder()), aside(folder / name) {}

SaveCopy::~SaveCopy() {
    // With an error code a failed removal is ignored, where a throw from a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(aside, ignored);
}

void SaveCopy::Take() {
    namespace fs = std::filesystem;
    fs::create_directories(aside);
    for (const char* file : kSaveFiles) {
        // copy_file fails on an existing target, so the earlier copy goes first. That also keeps
        // an old log from staying beside a newer database when the save has no log now.
        fs::remove(aside / file);
        if (fs::exists(folder / file)) fs::copy_file(folder / file, aside / file);
    }
}

void SaveCopy::PutBack() const {
    namespace fs = std::filesystem;
    // SQLite's shared index describes the log that is about to be replaced. Without the file,
    // SQLite builds the index anew from the log put back.
    fs::remove(folder / "save.db-shm");
    for (const char* file : kSaveFiles) {
        fs::remove(folder / file);
        // The copy is moved, not copied, so each Take serves one PutBack.
        if (fs::exists(aside / file)) fs::rename(aside / file, folder / file);
    }
}

WriteRecorder::WriteRecorder(Driver& driver, Random& random, std::function<Moment()> now)
    : driver(driver), random(random), now(std::move(now)), atTheKill(driver, "at-the-kill") {
    driver.Save().onStored = [this] { Record(); };
}

WriteRecorder::~WriteRecorder() {
    // After Stop the handler may belong to someone else, so it is left alone.
    if (listening) driver.Save().onStored = nullptr;
}

void WriteRecorder::Stop() {
    if (listening) driver.Save().onStored = nullptr;
    listening = false;
}

void WriteRecorder::Rename(const std::function<Moment(const Write&)>& moment) {
    for (Write& write : writes) write.moment = moment(write);
}

const WriteRecorder::Write* WriteRecorder::Restore() const {
    if (!drawn) return nullptr;
    atTheKill.PutBack();
    return &writes[*drawn];
}

void WriteRecorder::Record() {
    writes.push_back({now(), MarksOf(driver.Save()), driver.Game().time.frame});
    // The nth write replaces the drawn one with a chance of 1 in n, and the first is always taken.
    // Of three writes, the first stays with 1/2 * 2/3 = 1/3, the same as the others, without
    // knowing beforehand how many will come.
    if (random.Int(0, std::ssize(writes)) != 0) return;
    drawn = writes.size() - 1;
    atTheKill.Take();
}

void CheckAllOrNothing(const Marks& before, const std::vector<WriteRecorder::Write>& writes, const Marks& end,
                       const std::string& what) {
    for (const WriteRecorder::Write& write : writes) {
        if (write.marks == before || write.marks == end) continue;
        std::vector<std::string> keys;
        for (const auto& [key, value] : write.marks) {
            // Names each key that the outcome changes, even if its own value is sound, since the
            // fault lies in how they combine. If coins go from 100 to 150 and the level from 4 to
            // 5, a write with 150 and 4 lists both.
            if (before.at(key) != end.at(key) || (value != before.at(key) && value != end.at(key))) {
                keys.push_back(fmt::format("{} {} / {} / {}", key, Describe(before.at(key)), Describe(value),
                                           Describe(end.at(key))));
            }
        }
        throw PlayError(
            fmt::format("a kill at a write {:.2f} s {} would keep only a part of {} "
                        "(before / at the kill / at the end): {}",
                        write.moment.seconds, write.moment.what, what, fmt::join(keys, ", ")));
    }
}

const WriteRecorder::Write* KillAtDrawnWrite(Driver& driver, WriteRecorder& recorder) {
    // Stopping first keeps the writes of the relaunch from being recorded and from replacing the
    // drawn copy. The returned write lives in the recorder, so it must not be used after the
    // recorder is gone.
    recorder.Stop();
    driver.Kill();
    const WriteRecorder::Write* write = recorder.Restore();
    driver.UntilScreen("Home");
    return write;
}

std::string Differences(const Marks& expected, const Marks& came, const Marks& first) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : came) {
        // The expected value decides whether a key is listed but is not printed: first 10,
        // expected 30 and came 20 reads "10 / 20".
        if (value != expected.at(key))
            keys.push_back(fmt::format("{} {} / {}", key, Describe(first.at(key)), Describe(value)));
    }
    return fmt::format("{}", fmt::join(keys, ", "));
}

}  // namespace tusk
