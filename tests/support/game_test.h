/// The fixture of every test above the engine: a world on a make-believe device. Its store keeps
/// nothing, its calendar starts at noon on Sunday, 1 March 2026, and its outside services are the
/// shipped ones on simulated time, steered through `Use<ServiceScript>()`.
#pragma once

#include <fstream>

#include "platform/calendar.h"
#include "platform/local_services.h"
#include "platform/preferences.h"
#include "services/app_manager.h"
#include "support/world_test.h"

namespace tusk {

class GameTest : public WorldTest {
protected:
    GameTest() {
        world.Provide(Preferences::InMemory());
        Use<Calendar>().Set({2026, 3, 1, 12});
        ProvideLocalServices(saveFolder.path, Timing::Simulated);
    }

    /// Does what the start-up screen does. Until then events are dropped and no ad is loaded.
    void StartServices(const std::string& remoteConfig = "{}") {
        std::ofstream(saveFolder.path + "/remote-config.json") << remoteConfig;
        AppManager::Instance();
        RunFrames(15);
    }

    /// What has been reported, a line for each event: {"event":"login","params":{}}.
    std::vector<std::string> Reported(const std::string& service = "analytics") const {
        std::vector<std::string> lines;
        std::ifstream file(saveFolder.path + "/" + service + ".jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    TempFolder saveFolder;
};

}  // namespace tusk
