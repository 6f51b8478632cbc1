#include "framework/device/vx_native.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/android_runtime.h"

namespace tusk::framework::VxNative {
namespace {

constexpr std::string_view kClassPath = "com/moskeld/game/util/VxNative";

struct PlugIn {
    bool configured = false;
    JavaMethod isAppInstalled{}, getMarketLink{}, isOnline{}, getMillisSinceBoot2{}, showToast{};
};

template <class Result>
Result Call(JavaMethod PlugIn::*method, const JavaArguments& arguments = {}) {
    if (!config()) return {};
    return std::get<Result>(Use<AndroidRuntime>().CallStatic(Use<PlugIn>().*method, arguments));
}

}  // namespace

bool config() {
    auto& plugIn = Use<PlugIn>();
    if (plugIn.configured) return true;

    auto& runtime = Use<AndroidRuntime>();
    const std::optional<JavaClass> found = runtime.FindClass(kClassPath);
    if (!found) {
        LogError("the plug-in class {} is missing", kClassPath);
        return false;
    }
    const auto method = [&](std::string_view name, std::string_view signature) {
        return runtime.GetStaticMethod(*found, name, signature);
    };
    plugIn.isAppInstalled = method("isAppInstalled", "(Ljava/lang/String;)Z");
    plugIn.getMarketLink = method("getMarketLink", "(Ljava/lang/String;)Ljava/lang/String;");
    plugIn.isOnline = method("isOnline", "()Z");
    plugIn.getMillisSinceBoot2 = method("getMillisSinceBoot2", "()J");
    plugIn.showToast = method("showToast", "(Ljava/lang/String;)V");
    runtime.CallStatic(method("config", "(Landroid/content/Context;)V"), {runtime.CurrentActivity()});
    plugIn.configured = true;
    return true;
}

bool isAppInstalled(const std::string& appPackage) {
    return Call<bool>(&PlugIn::isAppInstalled, {appPackage});
}

std::string getMarketLink(const std::string& appPackage) {
    return Call<std::string>(&PlugIn::getMarketLink, {appPackage});
}

bool isOnline() {
    return Call<bool>(&PlugIn::isOnline);
}

std::int64_t getMillisSinceBoot() {
    return Call<std::int64_t>(&PlugIn::getMillisSinceBoot2);
}

void showToast(const std::string& message) {
    Call<std::monostate>(&PlugIn::showToast, {message});
}

int getVersionCode() {
    auto& runtime = Use<AndroidRuntime>();
    const JavaObject activity = runtime.CurrentActivity();
    const auto packages = std::get<JavaObject>(runtime.Call(activity, "getPackageManager", {}));
    const JavaValue name = runtime.Call(activity, "getPackageName", {});
    const auto info = std::get<JavaObject>(runtime.Call(packages, "getPackageInfo", {name, 0}));
    return std::get<int>(runtime.GetField(info, "versionCode"));
}

}  // namespace tusk::framework::VxNative
