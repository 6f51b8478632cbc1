/// content-check: loads everything under content/, and names each mistake and whatever nothing uses.
#include <fmt/core.h>

#include "app/command_line.h"
#include "battle/check/content_check.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "figures.h"
#include "framework/audio/audio_manager.h"
#include "platform/local/placeholder_screens.h"
#include "playtest/driver.h"
#include "services/dev_setting.h"
#include "services/loading.h"
#include "services/service_settings.h"

namespace tusk {
namespace {

void Check(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

/// Opens every screen for real, which also reads the tables that their code asks for.
void CheckScreens(Driver& driver) {
    World& world = driver.Game();
    Check([&] { Read<Picture>(world.content.Document("project")["icon"]); });
    for (const std::string& screen : world.content.GetProject().screens) {
        world.LoadScreen(screen);
        driver.Wait(0.1f);
    }
}

/// What no screen asks for merely by opening.
void CheckServices() {
    Check(ServiceSettings::Get);
    Check(DevSetting::Instance);
    Check(PanelAssets::Instance);
    Check([] { StoreSheet::Open({}, [](bool) {}); });
}

/// What the framework's interface modules come with. No screen of the game asks for it.
void CheckFrameworkInterface(const Content& content) {
    Check(framework::AudioCollection::Instance);
    Check(framework::HybirdAudioCollection::Instance);
    for (const std::string& path : content.List("templates/framework", ".yaml"))
        Check([&] { Template(path.substr(path.find('/') + 1)).Original(); });
}

void ReportUnused(const Content& content) {
    std::vector<std::string> assets = content.List("", ".yaml");
    for (std::string& sound : content.List("audio", ".ogg")) assets.push_back(std::move(sound));
    for (const Picture picture : Picture::All()) assets.push_back(fmt::format("art/{}", picture.Name()));
    for (const std::string& asset : assets) {
        if (!content.IsUsed(asset)) LogError("content/{}: nothing uses it", asset);
    }
}

int CheckContent() {
    const std::unique_ptr<Content> content = OpenShippedContent();
    Driver driver(*content);
    CheckScreens(driver);
    CheckServices();
    CheckFrameworkInterface(*content);
    Check(CheckBattleContent);
    Check(BuildNamedTemplates);
    Check([&] { CheckFigures(*content); });
    ReportUnused(*content);
    fmt::print("{} mistakes in the content\n", LoggedErrorCount());
    return LoggedErrorCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    return tusk::CommandLine("Checks the content of Tusk & Tower.").Run(argc, argv, tusk::CheckContent);
}
