/// Staged fights on the real field, which measure one class or one spell with all else held equal. Each
/// prints a line of JSON for every case, and plays every case in a game of its own with the same seed.
#pragma once

#include <cstdint>

namespace tusk {

class Content;

/// The same crystals' worth of each class meets each kind of enemy in the open. `margin` is the part of
/// the player's troops that is left, less the part of the enemy's.
void CompareClasses(Content& content, std::uint64_t seed);

/// A mixed army defends against a stronger one, with one charge of each spell in turn and with none.
void CompareSpells(Content& content, std::uint64_t seed);

}  // namespace tusk
