/// monkey: tries to break the game with seeded random play, from Home or from the ends of battles, or with
/// damaged saves.
#include <fmt/core.h>

#include "app/command_line.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "monkey/damage.h"
#include "monkey/monkey.h"

namespace tusk {
namespace {

constexpr int kActionsOnEachSave = 1500;
constexpr int kBattleEndsOnEachSave = 4;

enum class Start { AtHome, AtBattleEnd };

/// A new player, or one somewhere along the campaign who may be poor or rich. One that starts in a battle
/// may be at a guided level.
void ChooseSave(Preferences& save, Random& random, Start start) {
    static constexpr int kWealth[] = {0, 300, 20'000, 2'000'000'000};
    if (random.Int(0, 4) == 0) return;
    const bool guided = start == Start::AtBattleEnd && random.Int(0, 3) == 0;
    SeedSave(save, guided ? random.Int(1, 3) : random.Int(3, 62), random.Pick(kWealth));
}

/// Each save has a seed of its own, so that a failure can be replayed without those before it. From Home
/// it makes that many actions at least; from a battle's end it plays that many battles, one after
/// another, each until the popup of its outcome has gone.
void PlayOneSave(Content& content, std::uint64_t seed, Start start, int count, Tally& tally) {
    static constexpr Vec2 kSizes[] = {{1920, 1080}, {2400, 1080}, {1024, 768}};
    Random random(seed);
    Driver driver(content, {.saveFolder = "", .size = random.Pick(kSizes), .seed = seed});
    ChooseSave(driver.Save(), random, start);
    Monkey monkey(driver, random);
    int done = 0;
    const auto act = [&] {
        try {
            monkey.Act();
            ++done;
        } catch (const PlayError& error) {
            throw PlayError(fmt::format("action {}: {}", done, error.what()));
        }
    };
    try {
        if (start == Start::AtHome) {
            // The last screen gets all the time that it needs to show that it can be left.
            while (done < count || !monkey.HasJustArrived()) act();
        }
        for (int battle = 0; start == Start::AtBattleEnd && battle < count; ++battle) {
            monkey.StartBattleAtItsEnd();
            while (monkey.IsAtOutcome()) act();
        }
    } catch (const PlayError& error) {
        throw PlayError(fmt::format("seed {}, {}", seed, error.what()));
    }
    tally.Add(monkey.Counts());
}

void PlayAtRandom(Content& content, std::uint64_t seed, int actions) {
    Tally tally;
    for (int done = 0; done < actions; ++seed) {
        PlayOneSave(content, seed, Start::AtHome, std::min(actions - done, kActionsOnEachSave), tally);
        done = 0;
        for (const auto& [screen, count] : tally.actions) done += count;
    }
    tally.Print();
}

void PlayBattleEnds(Content& content, std::uint64_t seed, int battles) {
    Tally tally;
    for (int played = 0; played < battles; played += kBattleEndsOnEachSave, ++seed) {
        PlayOneSave(content, seed, Start::AtBattleEnd, std::min(battles - played, kBattleEndsOnEachSave),
                    tally);
    }
    tally.Print();
}

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    using namespace tusk;
    std::uint64_t seed = 1;
    int actions = 10'000;
    int battleEnds = 0;
    std::string damage = "none";
    return CommandLine("Tries to break Tusk & Tower.")
        .Option("--seed", seed, "Of the first save; each further one takes the next")
        .Option("--actions", actions, 1, INT_MAX, "How many to make, at least")
        .Option("--battle-ends", battleEnds, 0, INT_MAX,
                "Instead, play that many battles from their ends, each until its popup has gone")
        .Choice("--damage", damage, {"none", "all", "each"},
                "Play damaged saves instead: all keys, or each in turn")
        .Run(argc, argv, [&] {
            const std::unique_ptr<Content> content = OpenShippedContent();
            if (battleEnds > 0) {
                PlayBattleEnds(*content, seed, battleEnds);
            } else if (damage == "none") {
                PlayAtRandom(*content, seed, actions);
            } else {
                const Damage kind = damage == "all" ? Damage::AllKeysAtOnce : Damage::OneKeyAtATime;
                fmt::print("played from {} damaged saves\n", PlayDamagedSaves(*content, kind, seed));
            }
            return 0;
        });
}
