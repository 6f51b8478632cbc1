/// Plays from saves that have been tampered with. Whatever a key holds, the game must still reach Home,
/// every menu and a battle, without an error.
#pragma once

#include <cstdint>

namespace tusk {

class Content;

enum class Damage { AllKeysAtOnce, OneKeyAtATime };

/// Throws a PlayError that names the key and the value. Returns how many saves it played from.
int PlayDamagedSaves(Content& content, Damage damage, std::uint64_t seed);

}  // namespace tusk
