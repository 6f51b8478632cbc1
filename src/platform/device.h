/// What the machine can say about itself, and where the game may keep files on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tusk {

/// The folder whose files outlive a run: `Use<DataFolder>()`. ProvideLocalServices sets it.
struct DataFolder {
    std::string path;
};

struct NetworkInterface {
    std::string description;
    std::string physicalAddress;  ///< In upper-case hex; empty if it has none.
    bool connected = false;       ///< To something beyond this machine.
};

namespace Device {

/// 32 hex digits that stay the same on this machine. They are a digest, so they give away nothing that
/// another program could recognise it by.
std::string UniqueId();

std::string Model();
std::string OperatingSystem();
std::vector<NetworkInterface> NetworkInterfaces();
std::int64_t MillisSinceBoot();

}  // namespace Device
}  // namespace tusk
