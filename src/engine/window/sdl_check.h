/// Turns a failed SDL call into an error that can be shown to the player as it is.
#pragma once

#include <SDL_error.h>

#include <stdexcept>
#include <string>

namespace tusk {

inline void CheckSdl(bool succeeded, const std::string& action) {
    if (!succeeded) throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

}  // namespace tusk
