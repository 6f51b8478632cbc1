/// Plays battles from their ends: it starts one, strikes a tower down, and plays on at random until the
/// popup of the outcome and any ad that followed it have gone. Half the players watch the popup's ad at
/// once, and the others skip every ad.
#pragma once

#include <cstdint>

namespace tusk {

class Content;

/// That many battles, four to a save, and prints the counts.
void PlayBattleEnds(Content& content, std::uint64_t seed, int battles);

}  // namespace tusk
