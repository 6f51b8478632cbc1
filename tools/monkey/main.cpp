/// monkey: tries to break the game with seeded random play, from Home or from the ends of battles, or with
/// damaged saves.
#include <fmt/core.h>

#include "app/command_line.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "monkey/battle_ends.h"
#include "monkey/damage.h"
#include "monkey/random_play.h"

int main(int argc, char** argv) {
    using namespace tusk;
    // These hold the defaults until the command line is read. The lambda takes them by reference,
    // so it sees the values that were given.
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
            // Battle ends come first: with --battle-ends 5 --damage all, five battles are played
            // from their ends, and neither --damage nor --actions is looked at.
            if (battleEnds > 0) {
                PlayBattleEnds(*content, seed, battleEnds);
            } else if (damage == "none") {
                PlayAtRandom(*content, seed, actions);
            } else {
                // Of the three choices only all and each are left here, as none went to the branch
                // above.
                const Damage kind = damage == "all" ? Damage::AllKeysAtOnce : Damage::OneKeyAtATime;
                // The saves are played while the arguments are evaluated, so a PlayError leaves
                // this line unprinted.
                fmt::print("played from {} damaged saves\n", PlayDamagedSaves(*content, kind, seed));
            }
            return 0;
        });
}
