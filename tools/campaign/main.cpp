/// campaign: a bot plays the game through real taps, and reports each battle as a line of JSON.
#include "app/command_line.h"
#include "campaign/campaign.h"
#include "campaign/trials.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "engine/core/log.h"
#include "foundation/game_save.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

// Holds what the command line sets; the defaults here stand for each option that is left out.
// `style` and `army` are raw words, which PlayCampaign turns into `campaign.style` and
// `campaign.onlyClass` before the campaign starts.
struct Options {
    std::string style = "careful";
    std::string compare = "nothing";
    std::string army = "mixed";
    std::uint64_t seed = 1;
    int coins = 0;
    bool verbose = false;
    CampaignSettings campaign;
};

// Gives nullopt for a name that is not in kTrainableClasses. The choice "mixed" relies on that: it
// leaves `onlyClass` empty, so no single class is imposed.
std::optional<ClassType> ClassNamed(std::string_view name) {
    const auto found = std::ranges::find(kTrainableClasses, name, NameOf<ClassType>);
    return found == kTrainableClasses.end() ? std::nullopt : std::optional(*found);
}

void PrintBattle(int level, const Outcome& outcome) {
    fmt::print("{{\"level\": {}, \"won\": {}, \"seconds\": {:.1f}}}\n", level, outcome.won, outcome.seconds);
    // Without this, a pipe or file would hold the lines back in a buffer, and a long run would
    // seem silent until its end.
    std::fflush(stdout);
}

void PlayCampaign(Content& content, Options options) {
    CampaignSettings& settings = options.campaign;
    // The command line checks each bound only against 0 and kLastLevel, so their order has to be
    // checked here.
    if (settings.from > settings.to) throw PlayError("--from lies beyond --to");
    settings.style = options.style == "careful"  ? Style::Careful
                     : options.style == "frugal" ? Style::Frugal
                                                 : Style::Idle;
    settings.onlyClass = ClassNamed(options.army);

    Driver driver(content, {.saveFolder = "", .seed = options.seed});
    driver.Services().ads = ServiceScript::Ads::None;
    SeedLevel(driver.Save(), settings.from);
    // Comes after SeedLevel, so that the requested sum is what stands when the campaign begins; 0
    // leaves the seeded save as it is.
    if (options.coins > 0) driver.Save().Set(GameSave::PlayerCoin.key.Text(), options.coins);

    // A level comes back only when the bot got stuck. It goes to stderr, which keeps stdout to
    // pure JSON, and does not by itself change the exit code.
    if (const std::optional<int> stuck = Campaign(driver, settings).Play(PrintBattle))
        fmt::print(stderr, "stuck at level {}\n", *stuck);
}

int Run(const Options& options) {
    if (options.verbose) SetLogLevel(LogLevel::Info);
    const std::unique_ptr<Content> content = OpenShippedContent();
    if (options.compare == "classes") {
        // The trials take just the seed; style, army, levels and coins have no effect on them.
        CompareClasses(*content, options.seed);
    } else if (options.compare == "spells") {
        CompareSpells(*content, options.seed);
    } else {
        PlayCampaign(*content, options);
    }
    return LoggedErrorCount() > 0 ? 1 : 0;
}

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    using namespace tusk;
    Options options;
    CampaignSettings& campaign = options.campaign;
    return CommandLine("Has a bot play Tusk & Tower, and prints a line a battle; see docs/balance.md.")
        .Choice("--style", options.style, {"careful", "frugal", "idle"}, "How it plays")
        .Option("--seed", options.seed, "Of the random source")
        .Option("--from", campaign.from, 0, kLastLevel,
                "Start from a save that has reached it, with no upgrades")
        .Option("--to", campaign.to, 0, kLastLevel, "Stop once it is won")
        .Option("--tries", campaign.tries, 1, INT_MAX, "Stop after this many defeats in a row")
        .Option("--coins", options.coins, 0, INT_MAX, "What the save starts with")
        .Choice("--army", options.army, {"mixed", "Warrior", "Ranger", "Knight", "Mage", "Giant"},
                "The fighters that it trains")
        .Choice("--compare", options.compare, {"nothing", "classes", "spells"}, "Stage fights instead")
        .Flag("--verbose", options.verbose, "Log its orders and spells")
        .Run(argc, argv, [&] { return Run(options); });
}
