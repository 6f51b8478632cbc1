/*
 * Answers a small set of Java lookups and calls from fixed tables and from this machine. Class and
 * method handles are positions in kClasses and kStaticMethods: a caller finds the class, then the
 * method by name and signature, and CallStatic runs the function at that position. Objects are
 * plain numbered constants, which Call and GetField compare to decide what they can answer. An
 * unknown class gives an empty result, while an unknown method or field throws.
 */
#include "platform/local/local_android.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/log.h"
#include "platform/device.h"

namespace tusk {
namespace {

constexpr std::string_view kPackageName = "tusk-and-tower";
constexpr int kVersionCode = 1;

constexpr JavaObject kActivity{1}, kPackageManager{2}, kPackageInfo{3}, kContentResolver{4};

constexpr std::string_view kPlugIn = "com/moskeld/game/util/VxNative";
constexpr std::string_view kSecureSettings = "android/provider/Settings$Secure";
constexpr std::string_view kClasses[] = {kPlugIn, kSecureSettings};

[[noreturn]] void ThrowNoMember(std::string_view name) {
    throw std::invalid_argument(fmt::format("the Android runtime has no {}", name));
}

// Throws if the argument is absent or is not a string, so the functions below need not check for
// either.
const std::string& TextAt(const JavaArguments& arguments, size_t index) {
    return std::get<std::string>(arguments.at(index));
}

// A variable that is set but empty counts as unset, as the XDG base directory rules ask.
std::string EnvironmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

JavaValue Configure(const JavaArguments& arguments) {
    // The whole list is compared, so a call with no argument, another object or an extra argument
    // throws as well.
    if (arguments != JavaArguments{kActivity}) ThrowNoMember("such context");
    return {};
}

JavaValue IsAppInstalled(const JavaArguments& arguments) {
    const std::string& package = TextAt(arguments, 0);
    if (package == kPackageName) return true;
    // With a slash, the name could lead to a file outside the applications folders.
    if (package.find('/') != std::string::npos) return false;

    // The user's own folder is searched before the shared ones. With HOME=/home/player and neither
    // XDG variable set, "foo" is sought as /home/player/.local/share/applications/foo.desktop,
    // then under /usr/local/share and /usr/share.
    std::istringstream folders(EnvironmentOr("XDG_DATA_HOME", EnvironmentOr("HOME", "") + "/.local/share") +
                               ":" + EnvironmentOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    // A folder that cannot be examined counts as one without the entry, and the search goes on.
    std::error_code ignored;
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (std::filesystem::exists(fmt::format("{}/applications/{}.desktop", folder, package), ignored))
            return true;
    }
    return false;
}

JavaValue GetMarketLink(const JavaArguments& arguments) {
    return "market://details?id=" + TextAt(arguments, 0);
}

JavaValue IsOnline(const JavaArguments& /*arguments*/) {
    // Loopback does not count, since NetworkInterfaces leaves it unconnected.
    return std::ranges::any_of(Device::NetworkInterfaces(), &NetworkInterface::connected);
}

JavaValue GetMillisSinceBoot(const JavaArguments& /*arguments*/) {
    return Device::MillisSinceBoot();
}

JavaValue ShowToast(const JavaArguments& arguments) {
    LogInfo("Toast: {}", TextAt(arguments, 0));
    return {};
}

JavaValue GetSecureSetting(const JavaArguments& arguments) {
    if (TextAt(arguments, 1) != "android_id") return {};
    // An Android ID has 16 hex digits, so the first half of the machine's 32 is used. It is as
    // lasting as they are.
    return Device::UniqueId().substr(0, 16);
}

// A method's position here is its handle, so an entry may be added or moved without any other
// change. Signatures are JNI descriptors and must match to the letter: "(Ljava/lang/String;)Z"
// takes a string and returns a boolean.
constexpr struct {
    std::string_view owner, name, signature;
    JavaValue (*run)(const JavaArguments& arguments);
} kStaticMethods[] = {
    {kPlugIn, "config", "(Landroid/content/Context;)V", &Configure},
    {kPlugIn, "isAppInstalled", "(Ljava/lang/String;)Z", &IsAppInstalled},
    {kPlugIn, "getMarketLink", "(Ljava/lang/String;)Ljava/lang/String;", &GetMarketLink},
    {kPlugIn, "isOnline", "()Z", &IsOnline},
    {kPlugIn, "getMillisSinceBoot2", "()J", &GetMillisSinceBoot},
    {kPlugIn, "showToast", "(Ljava/lang/String;)V", &ShowToast},
    {kSecureSettings, "getString", "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;",
     &GetSecureSetting},
};

}  // namespace

std::optional<JavaClass> LocalAndroidRuntime::FindClass(std::string_view path) {
    const auto* found = std::ranges::find(kClasses, path);
    // The plug-in class is at position 0, which is a valid handle, so a failed search is told by
    // nullopt and not by zero.
    if (found == std::end(kClasses)) return std::nullopt;
    return static_cast<JavaClass>(found - kClasses);
}

JavaMethod LocalAndroidRuntime::GetStaticMethod(JavaClass owner, std::string_view name,
                                                std::string_view signature) {
    const auto* found = std::ranges::find_if(kStaticMethods, [&](const auto& method) {
        // Owners are compared by handle. A class named in the method table must therefore be in
        // kClasses too, or its methods are never found.
        return FindClass(method.owner) == owner && method.name == name && method.signature == signature;
    });
    if (found == std::end(kStaticMethods)) ThrowNoMember(fmt::format("{}{}", name, signature));
    return static_cast<JavaMethod>(found - kStaticMethods);
}

JavaValue LocalAndroidRuntime::CallStatic(JavaMethod method, const JavaArguments& arguments) {
    const auto index = static_cast<size_t>(method);
    // Handles come from the caller as plain numbers, so one outside the table has to be caught
    // before it is used as an index.
    if (index >= std::size(kStaticMethods)) ThrowNoMember("such method");
    return kStaticMethods[index].run(arguments);
}

JavaObject LocalAndroidRuntime::CurrentActivity() {
    return kActivity;
}

JavaValue LocalAndroidRuntime::Call(JavaObject object, std::string_view method,
                                    const JavaArguments& arguments) {
    if (object == kActivity) {
        if (method == "getPackageName") return std::string(kPackageName);
        if (method == "getPackageManager") return kPackageManager;
        if (method == "getContentResolver") return kContentResolver;
    }
    // The argument is read only once object and method match, so other calls may come without any.
    // Another package's name falls through to the exception below.
    if (object == kPackageManager && method == "getPackageInfo" && TextAt(arguments, 0) == kPackageName) {
        return kPackageInfo;
    }
    ThrowNoMember(method);
}

JavaValue LocalAndroidRuntime::GetField(JavaObject object, std::string_view field) {
    if (object == kPackageInfo && field == "versionCode") return kVersionCode;
    ThrowNoMember(field);
}

}  // namespace tusk
