#include "monkey/monkey.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <filesystem>

#include "battle/game_manager.h"
#include "battle/units/character_stats.h"
#include "battle/units/home_base.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "hud/popups/result_popups.h"
#include "meta/common/menu.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

/// Enough to blunder through a guided battle, which has no other way out.
constexpr int kMostActionsOnScreen = 20'000;
/// Later on, ending the game would hide that the screen cannot be left.
constexpr int kLastActionToEndGame = 300;
/// Long enough for a popup's flight of coins and the wait before the next screen.
constexpr float kSequenceSeconds = 6;
/// Longer than a simulated ad or purchase that ends by itself.
constexpr float kAdSeconds = 0.5f;
/// Before a kill at a later write, for what earlier taps set going to land first.
constexpr float kSettleSeconds = kAdSeconds;

/// What the player has and must never have less than none of: coins, gems and each spell's charges.
std::vector<std::string> BalanceKeys() {
    std::vector<std::string> keys{GameSave::PlayerCoin.key.Text(), GameSave::PlayerGem.key.Text()};
    for (int spell = 0; spell < kSpellCount; ++spell) {
        keys.push_back(GameSave::Spell(static_cast<SpellType>(spell)).Charges.key.Text());
    }
    return keys;
}

/// Those, and the marks that say what has been paid for the outcome of a battle.
std::vector<std::string> MarkKeys() {
    using namespace GameSave;
    std::vector<std::string> keys = BalanceKeys();
    for (const SaveKey& key :
         {FirstStartGame.key, IsDoneTutorial.key, IsCanShowRatingPopup.key, numberLuckyWheel.key}) {
        keys.push_back(key.Text());
    }
    return keys;
}

/// What each of those keys holds; none for one that is unset.
using Marks = std::map<std::string, std::optional<Preferences::Value>>;

Marks MarksOf(const Preferences& save) {
    Marks marks;
    for (const std::string& key : MarkKeys()) {
        const Preferences::Value* value = save.Find(key);
        marks[key] = value ? std::optional(*value) : std::nullopt;
    }
    return marks;
}

std::string Describe(const std::optional<Preferences::Value>& value) {
    if (!value) return "unset";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

/// Hears each write of the save, and keeps its marks and when it came. The files of one write, drawn
/// at random with each as likely as another, are copied aside so that a kill can go back to them.
class WriteRecorder {
public:
    struct Write {
        Moment moment;
        Marks marks;
    };

    WriteRecorder(Driver& driver, Random& random, std::function<Moment()> now)
        : driver(driver), random(random), now(std::move(now)), folder(driver.SaveFolder()) {
        driver.Save().onStored = [this] { Record(); };
    }

    ~WriteRecorder() {
        if (listening) driver.Save().onStored = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(Aside(), ignored);
    }

    /// Before the game is killed.
    void Stop() {
        driver.Save().onStored = nullptr;
        listening = false;
    }

    const std::vector<Write>& Writes() const { return writes; }

    /// Puts the save back as the drawn write left it, once the game is killed. None when nothing was
    /// written.
    const Write* Restore() const {
        namespace fs = std::filesystem;
        if (!drawn) return nullptr;
        fs::remove(folder / "save.db-shm");
        for (const char* file : kFiles) {
            fs::remove(folder / file);
            if (fs::exists(Aside() / file)) fs::rename(Aside() / file, folder / file);
        }
        return &writes[*drawn];
    }

private:
    static constexpr const char* kFiles[] = {"save.db", "save.db-wal"};

    std::filesystem::path Aside() const { return folder / "at-the-kill"; }

    void Record() {
        namespace fs = std::filesystem;
        writes.push_back({now(), MarksOf(driver.Save())});
        if (random.Int(0, std::ssize(writes)) != 0) return;
        drawn = writes.size() - 1;
        fs::create_directories(Aside());
        for (const char* file : kFiles) {
            fs::remove(Aside() / file);
            if (fs::exists(folder / file)) fs::copy_file(folder / file, Aside() / file);
        }
    }

    Driver& driver;
    Random& random;
    const std::function<Moment()> now;
    const std::filesystem::path folder;
    bool listening = true;
    std::vector<Write> writes;
    std::optional<size_t> drawn;
};

bool IsVictory(const RewardPopup& popup) {
    return dynamic_cast<const UIWinPopup*>(&popup) != nullptr;
}

/// One of the authored fields of the popup of a battle's outcome.
Object& FieldOf(const RewardPopup& popup, const std::string& field) {
    return *FindTarget(fmt::format("{}.{}", IsVictory(popup) ? "UIWinPopup" : "UILosePopup", field));
}

/// A kill at any write must leave the marks as they were before the tap or as they are at the end: a
/// reward is never stored without the mark that it was paid, nor the mark without the reward.
void CheckAllOrNothing(const Marks& before, const std::vector<WriteRecorder::Write>& writes,
                       const Marks& end) {
    for (const WriteRecorder::Write& write : writes) {
        if (write.marks == before || write.marks == end) continue;
        std::vector<std::string> keys;
        for (const auto& [key, value] : write.marks) {
            if (before.at(key) != end.at(key) || (value != before.at(key) && value != end.at(key))) {
                keys.push_back(fmt::format("{} {} / {} / {}", key, Describe(before.at(key)), Describe(value),
                                           Describe(end.at(key))));
            }
        }
        throw PlayError(
            fmt::format("a kill at a write {:.2f} s {} would keep only a part of what followed "
                        "the tap (before it / at the kill / at the end): {}",
                        write.moment.seconds, write.moment.what, fmt::join(keys, ", ")));
    }
}

}  // namespace

void Tally::Add(const Tally& other) {
    for (const auto& [where, count] : other.actions) actions[where] += count;
    for (const auto& [what, count] : other.popups) popups[what] += count;
    for (const auto& [where, count] : other.kills) kills[where] += count;
}

void Tally::Print() const {
    for (const auto& [where, count] : actions) fmt::print("{:>8} actions on {}\n", count, where);
    for (const auto& [what, count] : popups) fmt::print("{:>8} {}\n", count, what);
    for (const auto& [moment, count] : kills) {
        fmt::print("{:>8} kills at a write {:.1f} s {}\n", count, moment.second / 2.0, moment.first);
    }
}

void SeedSave(Preferences& save, int level, int wealth) {
    using namespace GameSave;
    SeedLevel(save, level);
    save.Set(PlayerCoin.key.Text(), wealth);
    save.Set(PlayerGem.key.Text(), wealth);
    // As many charges of each spell as its wealth might have bought, so that battles are won as well.
    constexpr int kMostCharges = 30;
    for (int spell = 0; spell < kSpellCount; ++spell) {
        save.Set(Spell(static_cast<SpellType>(spell)).Charges.key.Text(),
                 std::min(wealth / 100, kMostCharges));
    }
}

Monkey::Monkey(Driver& driver, Random& random) : driver(driver), random(random) {
    for (const std::string& key : BalanceKeys()) startingBalances[key] = driver.Save().GetInt(key);
    driver.onFrame = [this] { NotePopup(); };
}

Monkey::~Monkey() {
    driver.onFrame = nullptr;
}

void Monkey::Act() {
    // The flight of coins of a battle's outcome is where a kill costs most, and it comes seldom: there the
    // monkey kills often.
    const bool inFlight = popupMet.flightStart.has_value();
    const BattleHud* battle = Battle();
    const Action actions[] = {
        {480, &Monkey::TapButton},
        {60, &Monkey::TapTwice},
        {100, &Monkey::TapAnywhere},
        {30, &Monkey::Hold},
        {80, &Monkey::Drag},
        {10, &Monkey::Type},
        {200, &Monkey::Pause},
        {10, &Monkey::LongPause},
        {5, &Monkey::MoveClock},
        {20, &Monkey::ChangeServices},
        {5, &Monkey::End},
        {inFlight ? 30 : 10, &Monkey::KillLater},
        {battle && battle->IsUnderway() ? 20 : 0, &Monkey::Topple},
        {20, &Monkey::Watch},
    };
    int total = 0;
    for (const Action& action : actions) total += action.weight;
    const Action* chosen = actions;
    for (int draw = random.Int(0, total); draw >= chosen->weight; ++chosen) draw -= chosen->weight;
    ++tally.actions[Where()];
    (this->*chosen->perform)();
    CheckForHarm();
}

void Monkey::TapOnce() {
    TapButton();
    CheckForHarm();
}

void Monkey::TapButton() {
    driver.Tap(AnyButton());
}

void Monkey::TapTwice() {
    const Vec2 point = AnyButton();
    driver.Tap(point);
    driver.Tap(point);
}

void Monkey::TapAnywhere() {
    driver.Tap(AnyPoint());
}

void Monkey::Hold() {
    driver.Press(AnyButton());
    driver.Wait(random.Float(0.2f, 1.5f));
    driver.Release();
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    driver.Drag(from, AnyPoint() - from);
}

void Monkey::Type() {
    static constexpr const char* kTexts[] = {"7", "-1", "99999999999", "<color=#", "Grüße"};
    static constexpr const char* kKeys[] = {"Return", "Backspace", "Escape"};
    driver.Type(random.Pick(kTexts));
    driver.Key(random.Pick(kKeys));
}

void Monkey::Pause() {
    driver.Wait(random.Float(0, 0.8f));
}

void Monkey::LongPause() {
    driver.Wait(random.Float(2, 20));
}

/// Sits back while a battle runs, as often as a player does between taps, so that it comes to an end.
void Monkey::Watch() {
    if (screen == "Game" || screen == "Tutorial") driver.Wait(random.Float(5, 30));
}

void Monkey::MoveClock() {
    static constexpr double kDays[] = {0.01, 0.3, 1, 1, 1, 7, 31, 365, -0.01, -1, -365};
    driver.SetClock(Use<Calendar>().Now().PlusSeconds(random.Pick(kDays) * 86400));
}

void Monkey::ChangeServices() {
    using Ads = ServiceScript::Ads;
    using Purchases = ServiceScript::Purchases;
    static constexpr Ads kAds[] = {Ads::Complete, Ads::Complete,   Ads::Skip,
                                   Ads::None,     Ads::FailToShow, Ads::Manual};
    static constexpr Purchases kPurchases[] = {Purchases::Accept, Purchases::Cancel, Purchases::Manual};
    driver.Services().ads = random.Pick(kAds);
    driver.Services().store = random.Pick(kPurchases);
}

void Monkey::End() {
    if (actionsOnScreen > kLastActionToEndGame) return;
    random.Int(0, 3) == 0 ? driver.Quit() : driver.Kill();
    driver.UntilScreen("Home");
}

/// Strikes a tower down, as a battle that has run its course would, so that battles end often.
void Monkey::Topple() {
    HomeBase& tower = GameManager::Instance().TowerOf(random.Int(0, 2) == 0 ? Army::Player : Army::Enemy);
    tower.TakeDame(tower.characterStats->currentHp, nullptr);
}

/// Taps, lets the game run on to the end of what the tap may have set going, and kills it at one of the
/// writes made meanwhile, as a flat battery might: the save is left as that write left it, and the rest
/// never happened.
void Monkey::KillLater() {
    if (actionsOnScreen > kLastActionToEndGame) return;
    driver.Wait(kSettleSeconds);
    const std::string where = Where();
    const double tappedAt = driver.Game().time.realNow;
    const Marks before = MarksOf(driver.Save());
    WriteRecorder recorder(driver, random, [&] { return MomentOf(where, tappedAt); });
    TapButton();
    driver.Wait(kSequenceSeconds);
    recorder.Stop();
    CheckAllOrNothing(before, recorder.Writes(), MarksOf(driver.Save()));
    driver.Kill();
    if (const WriteRecorder::Write* write = recorder.Restore()) {
        ++tally.kills[{write->moment.what, RoundToInt(write->moment.seconds * 2)}];
    }
    driver.UntilScreen("Home");
}

/// A write in the flight of coins of a popup that ends a battle is timed from the start of the flight,
/// in the battle's time; any other from the tap.
Moment Monkey::MomentOf(const std::string& where, double tappedAt) {
    const Clock& time = driver.Game().time;
    if (popupMet.popup && OpenPopup() == popupMet.popup) {
        return {fmt::format("into a {} popup's flight", popupMet.kind),
                popupMet.flightStart ? time.now - *popupMet.flightStart : 0};
    }
    return {"after a tap on " + where, time.realNow - tappedAt};
}

void Monkey::StartBattleAtItsEnd() {
    const BattleHud& battle = EnterBattle();
    // The flight of coins keeps to the battle's speed.
    if (random.Int(0, 2) == 0 && IsReady(battle.speedBtn->GetObject()))
        driver.Tap(battle.speedBtn->GetObject());
    const bool watchesAd = ChooseHowAdsEnd();
    Topple();
    driver.Until("the outcome's popup", [this] { return OpenPopup() != nullptr; });
    // A simulated ad covers nothing, so the player waits until it would have ended.
    const Object& ad = FieldOf(*OpenPopup(), "adsVideoRewardBtn");
    if (watchesAd && IsReady(ad)) {
        driver.Tap(ad);
        driver.Wait(kAdSeconds);
    }
}

/// The save's newest level, or now and then one already won, as the map offers them: the first game
/// comes before any, and the newest level is the save's own until the last has been won.
const BattleHud& Monkey::EnterBattle() {
    using namespace GameSave;
    driver.Until("a screen to start from", [this] { return driver.Game().ScreenName() != "Startup"; });
    const int newest = FirstStartGame ? std::min<int>(PlayerLevel, kLastLevel) : 0;
    const int level = newest > 1 && random.Int(0, 3) == 0 ? random.Int(1, newest) : newest;
    const bool guided = level == 0 || (level <= kLastGuidedLevel && !IsDoneTutorial);
    tusk::StartBattle(level, guided ? "Tutorial" : "Game");
    driver.Wait(Clock::kStep);  // The screen changes at the end of the frame.
    driver.Until("the battle to begin", [this] {
        const BattleHud* battle = Battle();
        return battle && (battle->IsUnderway() || IsReady(battle->startBtn->GetObject()));
    });
    const BattleHud& battle = *Battle();
    if (!battle.IsUnderway()) driver.Tap(battle.startBtn->GetObject());
    return battle;
}

/// Half the players want their coins doubled, and watch the ad at once; the others skip every ad. For one
/// watcher in four the ads end as drawn, and for the rest they play to the end. Whether this one watches.
bool Monkey::ChooseHowAdsEnd() {
    ChangeServices();
    const bool watchesAd = random.Int(0, 2) == 0;
    if (!watchesAd || random.Int(0, 4) != 0) {
        driver.Services().ads = watchesAd ? ServiceScript::Ads::Complete : ServiceScript::Ads::Skip;
    }
    return watchesAd;
}

bool Monkey::IsAtOutcome() {
    return OpenPopup() || FindTarget("AdCard");
}

/// Searches walk the whole scene, so it looks only on the screens of a battle.
BattleHud* Monkey::Battle() {
    const std::string& name = driver.Game().ScreenName();
    return name == "Game" || name == "Tutorial" ? BattleHud::Existing() : nullptr;
}

/// This is asked after every frame: it keeps the popups of the battle that it last looked at.
const RewardPopup* Monkey::OpenPopup() {
    BattleHud* battle = Battle();
    if (!battle) return nullptr;
    if (popupsOf != battle) {
        popupsOf = battle;
        popups.clear();
        for (RewardPopup* popup : driver.Game().FindAll<RewardPopup>(Among::All)) popups.emplace_back(popup);
    }
    for (const Ref<RewardPopup>& popup : popups) {
        if (popup && popup->GetObject().IsActive()) return popup.Get();
    }
    return nullptr;
}

std::string Monkey::Where() {
    World& world = driver.Game();
    if (const RewardPopup* result = OpenPopup()) {
        return world.ScreenName() + " / " + result->GetObject().name;
    }
    const std::vector<Blocker*> blockers = world.FindAll<Blocker>();
    if (blockers.empty()) return world.ScreenName();
    const Object* top = &blockers.back()->GetObject();
    if (top->name == "backdrop" && top->Parent()) top = top->Parent();
    return world.ScreenName() + " / " + top->name;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Use<Display>().size;
    const float x = random.Float(0, size.x);
    return {x, random.Float(0, size.y)};
}

Vec2 Monkey::AnyButton() {
    std::vector<Button*> buttons = driver.Game().FindAll<Button>();
    while (!buttons.empty()) {
        std::swap(random.Pick(buttons), buttons.back());
        if (IsReady(buttons.back()->GetObject())) return VisibleRect(buttons.back()->GetObject()).Centre();
        buttons.pop_back();
    }
    return AnyPoint();
}

/// Counts the popup that ends a battle once when it is met, and once more when it pays: by the ad, which
/// doubles the offer, or without it.
void Monkey::NotePopup() {
    const RewardPopup* popup = OpenPopup();
    if (popup != popupMet.popup) {
        popupMet = {};
        if (!popup) return;
        const std::string kind = IsVictory(*popup) ? "victory" : "defeat";
        popupMet = {.popup = popup,
                    .kind = GameSave::FirstStartGame ? kind : "first game's " + kind,
                    .goldTxt = FieldOf(*popup, "goldTxt"),
                    .coins = FieldOf(*popup, "coinReward"),
                    .offer = TextOf(FieldOf(*popup, "goldTxt")),
                    .flightStart = std::nullopt};
        ++tally.popups[fmt::format("{} popups met", popupMet.kind)];
        // Seen only once it pays, it cannot tell how.
        if (popupMet.coins->IsActive()) popupMet.flightStart = driver.Game().time.now;
        return;
    }
    if (!popup || popupMet.flightStart || !popupMet.coins->IsActive()) return;
    popupMet.flightStart = driver.Game().time.now;
    const bool doubled = std::stoll(TextOf(*popupMet.goldTxt)) == 2 * std::stoll(popupMet.offer);
    ++tally.popups[fmt::format("{} popups collected {} the ad", popupMet.kind, doubled ? "with" : "without")];
}

void Monkey::CheckForHarm() {
    if (LoggedErrorCount() > 0) throw PlayError("the game logged an error");
    const std::string& now = driver.Game().ScreenName();
    actionsOnScreen = std::exchange(screen, now) == now ? actionsOnScreen + 1 : 0;
    if (actionsOnScreen > kMostActionsOnScreen) throw PlayError(fmt::format("cannot leave {}", screen));
    for (const auto& [key, start] : startingBalances) {
        const int balance = driver.Save().GetInt(key);
        if (balance < 0 && balance != start) throw PlayError(fmt::format("{} is {}", key, balance));
    }
}

}  // namespace tusk
