/*
 * Exercises the developer settings through their public calls: an environment lookup, the signal
 * for a changed switch, and a download that a scene object starts. Each test runs in a fresh world
 * from the fixture.
 */
#include "services/dev_setting.h"

#include <gmock/gmock.h>

#include "engine/content/template.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tusk {
namespace {

using DevSettingTest = GameTest;

TEST_F(DevSettingTest, TheSigningPasswordComesOnlyFromTheEnvironment) {
    setenv("BUILD_PASSWORD", "open sesame", 1);
    EXPECT_EQ(MenuEditorSetting::BUILD_PASSWORD(), "open sesame");
    unsetenv("BUILD_PASSWORD");
    EXPECT_EQ(MenuEditorSetting::BUILD_PASSWORD(), "");
}

TEST_F(DevSettingTest, AChangedSwitchIsAnnouncedOnceItHolds) {
    DevSetting& settings = DevSetting::Instance();
    std::vector<bool> heard;
    settings.onSettingsChanged.Connect(Owner::Forever(),
                                       [&] { heard.push_back(settings.GetProfile().showFPS); });
    // The listener reads the profile instead of an argument, so hearing `true` proves that the
    // value was stored before the signal went out.
    settings.Set(&DevSetting::Profile::showFPS, true);
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(DevSettingTest, DownloadTextLogsTheReply) {
    // The braces would be swallowed if the reply were used as a format string; the test expects
    // them back unchanged.
    const LoopbackServer server(LoopbackServer::HttpReply("hail {0}"));
    // Made before the object, so that none of its log lines is missed. The loop below ends on a
    // line of any level, so a download that logs a failure ends in a mismatch instead of an
    // endless wait.
    const LogCapture log;
    BuildObject(Data::Parse("DownloadText: { host: '" + server.Url() + "' }", "test.yaml"));
    while (log.infos.empty() && log.warnings.empty() && log.errors.empty()) world.Step();
    EXPECT_THAT(log.infos, testing::ElementsAre("hail {0}"));
}

}  // namespace
}  // namespace tusk
