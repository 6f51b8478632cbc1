/// Switches and tools for developers. Nothing that a player sees depends on them.
#pragma once

#include "engine/core/component.h"

namespace tusk {

/// This run's copy of content/tables/dev-setting.yaml.
class DevSetting {
public:
    struct Directive {
        void Describe(Fields& fields);

        std::string name;
        Color color;
        bool enabled = true;
    };

    struct Profile {
        void Describe(Fields& fields);

        std::string name, serverUrl, crashEmail;
        bool enableLog = false, enableDraw = false, showFPS = false, enableCheat = false,
             enableCheatTime = false;
        std::vector<Directive> defines;
        std::string testUserId, testUserName, testEmail;
    };

    static DevSetting& Instance() { return Use<DevSetting>(); }

    DevSetting();

    const Profile& GetProfile() const { return profile; }

    /// Changes one switch and announces it: `Set(&DevSetting::Profile::showFPS, true)`.
    void Set(bool Profile::*setting, bool on);

    Signal<> onSettingsChanged;

private:
    Profile profile;
};

/// The version that CMakeLists.txt gives the project.
std::string GameVersion();

/// What a phone build is packaged with.
struct MenuEditorSetting {
    static constexpr std::string_view RESOURCES_NAME = "build-settings";

    /// For signing. It is never in the program or its content: it comes from the environment variable
    /// of this name, and is empty without it.
    static std::string BUILD_PASSWORD();

    std::string Test, BuildPath, TeamID;
    std::string BUILD_NAME = "game_{0}";
    std::string BUILD_VERSIONNAME = GameVersion();
    int BUILD_VERSIONCODE = 1;
    std::vector<std::string> DEFINE_BUILD, DEFINE_UNLOCKALL{"DEVELOPMENT"}, CapabilityTypeList;
    bool AutoSign = false;

    bool IOS_Build_enableBitcode = false;
    bool IOS_Build_SKAdNetworkItems = true;
    int NetIDNumber = 0;
    bool IOS_Build_NSUserTrackingUsageDescriptions = true;
    std::string TrackingDescription = "This identifier will be used to deliver personalized ads to you";
    bool IOS_Build_NSCalendarsUsageDescription = true;
    std::string NSCalendarsUsageDescription = "Calender is required to set match reminders";
    bool GADApplicationIdentifier = false;
    std::string GADApplicationIdentifierInfo;
};

/// The title of an editor's build menu, and the marks for the modifier keys of its shortcuts.
struct MenuEditor {
    static constexpr std::string_view MENU_NAME = "Tusk & Tower", ALT = "&", SHIFT = "#", CTRL = "%";
};

/// Fetches `host` when it starts, and logs the reply or the error.
class DownloadText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string host;
};

}  // namespace tusk
