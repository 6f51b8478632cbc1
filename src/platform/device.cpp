/*
 * Describes a Linux machine from uname, files under /etc and /sys, the interface list and the boot
 * clock. Each call reads its source afresh, and no state is kept in between. The identity and the
 * model fall back on a field of uname when their file is missing or its first line is empty.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <span>

namespace tusk::Device {
namespace {

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

std::string FirstLineOr(const char* path, const char* fallback) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : fallback;
}

}  // namespace

std::string UniqueId() {
    const std::string seed = "tusk-and-tower:" + FirstLineOr("/etc/machine-id", Kernel().nodename);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest);
    // Half of the 32 digest bytes, at two digits each, give the 32 digits. The zero in the format
    // keeps a byte of 7 as "07", so the length is fixed.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

std::string Model() {
    return FirstLineOr("/sys/class/dmi/id/product_name", Kernel().machine);
}

std::string OperatingSystem() {
    const utsname names = Kernel();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::vector<NetworkInterface> NetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, &freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Each interface is listed once for its hardware, and again for every protocol.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        NetworkInterface& interface = interfaces.emplace_back();
        interface.description = entry->ifa_name;
        // The loopback interface stays in the list by name, but without an address and not
        // connected.
        if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;

        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The stated length is capped at the size of the array, so the span cannot run past it. A
        // length of 0 gives an empty address.
        const std::span address(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
        interface.physicalAddress = fmt::format("{:02X}", fmt::join(address, ""));
        interface.connected = (entry->ifa_flags & IFF_RUNNING) != 0;
    }
    return interfaces;
}

std::int64_t MillisSinceBoot() {
    // This clock goes on counting while the machine is suspended, which CLOCK_MONOTONIC does not.
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    return std::int64_t{sinceBoot.tv_sec} * 1000 + sinceBoot.tv_nsec / 1'000'000;
}

}  // namespace tusk::Device
