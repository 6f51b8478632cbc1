/*
 * Names the fields of the developer profile for the content tables, and applies changes of its
 * switches during a run. It also supplies the version and signing password, and a component that
 * logs a download.
 */
#include "services/dev_setting.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundation/wait_util.h"
#include "platform/http.h"

namespace tusk {

void DevSetting::Directive::Describe(Fields& fields) {
    fields("name", name)("color", color)("enabled", enabled);
}

void DevSetting::Profile::Describe(Fields& fields) {
    fields("name", name)("serverUrl", serverUrl)("crashEmail", crashEmail);
    fields("enableLog", enableLog)("enableDraw", enableDraw)("showFPS", showFPS);
    fields("enableCheat", enableCheat)("enableCheatTime", enableCheatTime)("defines", defines);
    fields("testUserId", testUserId)("testUserName", testUserName)("testEmail", testEmail);
}

// The profile is copied out of the table, so Set changes this copy and leaves the content alone.
DevSetting::DevSetting() : profile(GetContent().Table<Profile>("dev-setting")) {}

void DevSetting::Set(bool Profile::*setting, bool on) {
    profile.*setting = on;
    // Sent after the write, so listeners read the new value, and sent even if the switch did not
    // change.
    onSettingsChanged.Emit();
}

std::string GameVersion() {
    return TUSK_VERSION;
}

std::string MenuEditorSetting::BUILD_PASSWORD() {
    const char* password = std::getenv("BUILD_PASSWORD");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return password ? password : "";
}

TUSK_COMPONENT(DownloadText);

void DownloadText::Describe(Fields& fields) {
    fields("host", host);
}

void DownloadText::OnStart() {
    const Task<std::string> request = Use<Http>().Get(host);
    WaitUtil::WaitTask(this, request, [request] {
        request.HasSucceeded() ? LogInfo("{}", request.Result()) : LogWarning("{}", request.Error());
    });
}

}  // namespace tusk
