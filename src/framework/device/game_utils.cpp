#include "framework/device/game_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "framework/text/dates.h"
#include "framework/text/invariant.h"
#include "platform/android_runtime.h"
#include "platform/device.h"

namespace tusk::framework {
namespace {

std::string Md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(std::span(digest, length), ""));
}

}  // namespace

void GameUtils::RaiseMessage(const BaseEvent& message) {
    // A copy, since a handler may reset the router.
    if (const auto router = Instance().router) router->Raise(message);
}

std::string GameUtils::StringServerToDate(std::string_view input) {
    const size_t point = input.find('.');
    if (point == std::string_view::npos) return {};
    const auto moment = ParseDate(Replaced(input.substr(0, point), "T", " "), "yyyy-MM-dd HH:mm:ss");
    const DateTime now = TimeNow();
    if (!moment || *moment < now) return {};
    return FormatDate(DateTime(1, 1, 1).PlusSeconds(moment->SecondsSince(now)), "HH:mm:ss");
}

std::string GameUtils::DeviceID() {
    return Device::UniqueId();
}

std::string GameUtils::MACAddress() {
    std::string first;
    for (const NetworkInterface& interface : Device::NetworkInterfaces()) {
        LogInfo("{}", interface.description);
        if (interface.description == "en0") return interface.physicalAddress;
        if (first.empty()) first = interface.physicalAddress;
    }
    return first;
}

std::string GameUtils::GetAndroidDeviceID() {
    auto& runtime = Use<AndroidRuntime>();
    const JavaMethod getString =
        runtime.GetStaticMethod(runtime.FindClass("android/provider/Settings$Secure").value(), "getString",
                                "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;");
    const JavaValue resolver = runtime.Call(runtime.CurrentActivity(), "getContentResolver", {});
    return Md5(std::get<std::string>(runtime.CallStatic(getString, {resolver, "android_id"})));
}

}  // namespace tusk::framework
