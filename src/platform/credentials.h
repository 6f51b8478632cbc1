/// Secrets, kept by the desktop's keyring. Where there is none they are not kept at all.
#pragma once

#include <string>

namespace tusk::Credentials {

/// Empty when nothing is stored under that name, or the keyring cannot be reached.
std::string Read(const std::string& name);

/// Replaces the secret, byte for byte. False, with a warning, when it could not be stored, and with an
/// error for a secret that holds a NUL, which the keyring cannot keep: the old secret then stays.
bool Write(const std::string& name, const std::string& secret);

}  // namespace tusk::Credentials
