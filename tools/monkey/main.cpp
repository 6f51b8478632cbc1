/// monkey: tries to break the game with seeded random play, or with damaged saves.
#include <fmt/core.h>

#include "app/command_line.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "monkey/damage.h"
#include "monkey/monkey.h"

namespace tusk {
namespace {

constexpr int kActionsOnEachSave = 1500;

/// A new player, or one somewhere along the campaign who may be poor or rich.
void ChooseSave(Preferences& save, Random& random) {
    static constexpr int kWealth[] = {0, 300, 20'000, 2'000'000'000};
    if (random.Int(0, 4) == 0) return;
    const int level = random.Int(3, 62);
    SeedSave(save, level, random.Pick(kWealth));
}

/// Each save has a seed of its own, so that a failure can be replayed without those before it.
void PlayOneSave(Content& content, std::uint64_t seed, int actions, std::map<std::string, int>& tally) {
    static constexpr Vec2 kSizes[] = {{1920, 1080}, {2400, 1080}, {1024, 768}};
    Random random(seed);
    Driver driver(content, {.saveFolder = "", .size = random.Pick(kSizes), .seed = seed});
    ChooseSave(driver.Save(), random);
    Monkey monkey(driver, random);
    // The last screen gets all the time that it needs to show that it can be left.
    for (int done = 0; done < actions || !monkey.HasJustArrived(); ++done) {
        try {
            ++tally[monkey.Where()];
            monkey.Act();
        } catch (const PlayError& error) {
            throw PlayError(fmt::format("seed {}, action {}: {}", seed, done, error.what()));
        }
    }
}

void PlayAtRandom(Content& content, std::uint64_t seed, int actions) {
    std::map<std::string, int> tally;
    for (int done = 0; done < actions; ++seed) {
        PlayOneSave(content, seed, std::min(actions - done, kActionsOnEachSave), tally);
        done = 0;
        for (const auto& [screen, count] : tally) done += count;
    }
    for (const auto& [screen, count] : tally) fmt::print("{:>8} actions on {}\n", count, screen);
}

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    using namespace tusk;
    std::uint64_t seed = 1;
    int actions = 10'000;
    std::string damage = "none";
    return CommandLine("Tries to break Tusk & Tower.")
        .Option("--seed", seed, "Of the first save; each further one takes the next")
        .Option("--actions", actions, 1, INT_MAX, "How many to make, at least")
        .Choice("--damage", damage, {"none", "all", "each"},
                "Play damaged saves instead: all keys, or each in turn")
        .Run(argc, argv, [&] {
            const std::unique_ptr<Content> content = OpenShippedContent();
            if (damage == "none") {
                PlayAtRandom(*content, seed, actions);
            } else {
                const Damage kind = damage == "all" ? Damage::AllKeysAtOnce : Damage::OneKeyAtATime;
                fmt::print("played from {} damaged saves\n", PlayDamagedSaves(*content, kind, seed));
            }
            return 0;
        });
}
