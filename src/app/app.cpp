#include "app/app.h"

#include "engine/core/input.h"
#include "meta/quests/daily_quests.h"
#include "platform/local_services.h"
#include "platform/preferences.h"

namespace tusk {

App::App(Content& content, std::shared_ptr<Preferences> save, const AppSettings& settings)
    : world(content, settings.seed) {
    world.Provide(std::move(save));
    ProvideLocalServices(settings.saveFolder, settings.simulated ? Timing::Simulated : Timing::Real);
    world.Get<Display>().size = settings.size;
    world.Get<Input>().devMode = settings.dev;
    if (settings.clock) world.Get<Calendar>().Set(*settings.clock);
    // The daily checks run here: the quests' first, and then those of the GameManager that it makes.
    SaveMissionDailyQuest::Instance();
    world.LoadScreen(0);
}

void App::Quit() {
    world.NotifyPause(true);
    world.NotifyQuit();
}

}  // namespace tusk
