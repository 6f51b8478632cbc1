/*
 * Moves the game from one screen to another. The start-up screen runs two routines side by side,
 * one filling the bar and one writing its percentage, until the bar is full and Home loads.
 * PanelLoading leaves the target's name in a shared NextScene, where the loading screen picks it
 * up once it starts. LoadLevel picks a screen by number from a saved preference.
 */
#include "services/loading.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "foundation/game_constant.h"
#include "platform/calendar.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

constexpr float kFullBar = 100;
// At 24 a second, a bar of 100 takes a little over four seconds.
constexpr float kFillPerSecond = 24;
// Hours 16 to 23 show the evening; from midnight on it is the day picture again.
constexpr int kEveningHour = 16;

constexpr float kShortestLoadingSeconds = 1;

struct NextScene {
    std::string name;
};

}  // namespace

TUSK_COMPONENT(LoadingStartGame);

void LoadingStartGame::Describe(Fields& fields) {
    fields("loading", loading)("txt", txt)("texttut", texttut)("tips", tips)("agent", agent);
    fields("bg", bg)("bgNights", bgNights)("may", may)("_bgMorning", _bgMorning)("_bgNights", _bgNights);
}

void LoadingStartGame::OnStart() {
    ShowRandomTip();
    if (Use<Calendar>().Now().Hour() >= kEveningHour) ShowEvening();
    loading->SetMax(kFullBar);
    loading->SetValue(0);
    StartRoutine(Loading());
    StartRoutine(LoadText());
}

void LoadingStartGame::ShowRandomTip() {
    // One index picks both the tip and its figure, so the two lists must be filled in step: at()
    // throws if either is too short.
    const int randomAgent = Use<Random>().Int(0, static_cast<int>(tips.size()));
    texttut->text = tips.at(randomAgent);
    loading->handle = agent.at(randomAgent);
    loading->handle->SetActive(true);
}

void LoadingStartGame::ShowEvening() {
    bg->picture = bgNights;
    may->SetActive(false);
    _bgMorning->SetActive(false);
    _bgNights->SetActive(true);
}

Routine LoadingStartGame::Loading() {
    while (loading->Value() < kFullBar) {
        loading->SetValue(loading->Value() + kFillPerSecond * Time().delta);
        co_await NextFrame();
    }
    // LoadText loops without end, so it is stopped here, before the screen changes.
    StopAllRoutines();
    World::Current().LoadScreen("Home");
}

Routine LoadingStartGame::LoadText() {
    while (true) {
        const float pause = Use<Random>().Float(0.3f, 0.6f);
        co_await WaitSeconds(pause);
        // The cast drops the fraction, so 57.6 shows as 57%.
        txt->text = fmt::format("Loading.  {}%", static_cast<int>(loading->Value()));
    }
}

TUSK_COMPONENT(PanelLoading);

void PanelLoading::LoadScene(std::string_view name) {
    using GameConstant::GameScene::LOADING;
    // Stored before the screen changes, because ShowProgress on the loading screen reads it from
    // there.
    Use<NextScene>().name = name;
    World::Current().LoadScreen(LOADING.empty() ? name : LOADING);
}

void PanelLoading::Describe(Fields& fields) {
    fields("img_process", img_process);
}

void PanelLoading::OnStart() {
    StartRoutine(ShowProgress());
}

Routine PanelLoading::ShowProgress() {
    // Reading the scene is all of a load that can be done ahead, and it takes a single step.
    const std::string name = Use<NextScene>().name;
    img_process->scale = {0, 1};
    // Gives the empty bar a frame of its own before the read below, which holds up everything
    // until it is done.
    co_await NextFrame();
    GetContent().Document(ScenePath(name));
    img_process->scale = {1, 1};
    co_await WaitRealSeconds(kShortestLoadingSeconds);
    World::Current().LoadScreen(name);
}

TUSK_COMPONENT(LoadLevel);

void LoadLevel::OnCreate() {
    const int level = Use<Preferences>().GetInt("Level");
    // Level 0 opens screen 1 and level 1 opens screen 2; with another value this screen stays.
    if (level == 0 || level == 1) World::Current().LoadScreen(level + 1);
}

const PanelAssets& PanelAssets::Instance() {
    return GetContent().Table<PanelAssets>("panel-assets");
}

void PanelAssets::Describe(Fields& fields) {
    fields("Datas", Datas);
}

}  // namespace tusk
