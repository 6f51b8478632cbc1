/*
 * Plays one game at a time by turning each scripted action into posted input and frames of
 * simulated time. Actions reach the world through Game(), which launches the app on demand, and
 * the driver advances it in Step(), which ends by calling onFrame. The save, the clock and the
 * service script can be set before a launch: Launch() hands them to the app, and Kill() takes the
 * clock and the script back for the next one.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/ui/scroll_view.h"
#include "engine/window/window.h"
#include "foundation/game_save.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

using Kind = InputEvent::Kind;

// Until counts frames and not seconds, so these 7200 make two minutes only while Clock::kStep is a
// sixtieth of a second.
constexpr int kPatienceFrames = 120 * 60;
constexpr int kDragFrames = 12;
/// The finger rests this long before it lifts, so that a drag is not a fling.
constexpr float kDragRestSeconds = 0.15f;

// mkdtemp writes over the six X's in the string itself, so the path returned is the folder it made
// and not the pattern.
std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tusk-playtest-XXXXXX";
    if (!mkdtemp(path.data())) throw PlayError("cannot make " + path);
    return path;
}

auto Holding(const std::string& text) {
    return [&text](const std::string& shown) { return shown.find(text) != shown.npos; };
}

}  // namespace

void SeedLevel(Preferences& save, int level) {
    using namespace GameSave;
    // Each flag, and the level whose win sets it.
    static constexpr std::pair<const SavedBool&, int> kMilestones[] = {{FirstStartGame, 0},
                                                                       {IsCheckTutorialConfig, 0},
                                                                       {IsUnlockTechnology, 1},
                                                                       {IsUnlockCharacterUpgrade, 2},
                                                                       {IsDoneTutorial, 2}};
    // A win at level 2 is behind the player only from level 3 on: level 2 sets the first three
    // flags, and level 0 none. Flags already in the save are not cleared.
    for (const auto& [flag, wonAt] : kMilestones) {
        if (level > wonAt) save.Set(flag.key.Text(), 1);
    }
    if (level > 0) save.Set(PlayerLevel.key.Text(), level);
}

// The parameter has been moved from by the time the folder is tested, hence this->settings, which
// must stay declared before ownsSaveFolder.
Driver::Driver(Content& content, AppSettings settings)
    : content(content), settings(std::move(settings)), ownsSaveFolder(this->settings.saveFolder.empty()) {
    this->settings.simulated = true;
    if (!this->settings.clock) SetClock({2026, 3, 1, 12});
    if (ownsSaveFolder) this->settings.saveFolder = MakeTemporaryFolder();
}

Driver::~Driver() {
    Kill();
    std::error_code ignored;
    if (ownsSaveFolder) std::filesystem::remove_all(settings.saveFolder, ignored);
}

World& Driver::Game() {
    if (!app) Launch();
    return app->world;
}

void Driver::Launch() {
    Save();
    app = std::make_unique<App>(content, save, settings);
    // Has to come before the first Step(), so that the opening frame already runs with what was
    // set through Services().
    Use<ServiceScript>() = services;
    Step();
}

void Driver::Step() {
    app->world.Step();
    if (onFrame) onFrame();
}

Preferences& Driver::Save() {
    if (!save) save = std::make_shared<Preferences>(settings.saveFolder, Durability::Kill);
    return *save;
}

void Driver::SetClock(DateTime now) {
    settings.clock = now;
    if (app) Use<Calendar>().Set(now);
}

void Driver::Wait(float seconds) {
    Game();
    for (int frames = RoundToInt(seconds / Clock::kStep); frames > 0; --frames) Step();
}

// A condition that already holds costs no frame. The world is fetched once, so neither the
// condition nor onFrame may end the game while this runs.
void Driver::Until(const std::string& what, const std::function<bool()>& condition) {
    World& world = Game();
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kPatienceFrames) {
            throw PlayError(fmt::format("waited in vain for {}, on screen {}", what, world.ScreenName()));
        }
        Step();
    }
}

void Driver::UntilScreen(const std::string& name) {
    Until("screen " + name, [&] { return Game().ScreenName() == name; });
}

void Driver::UntilText(const std::string& text) {
    Until("text \"" + text + "\"", [&] { return std::ranges::any_of(VisibleTexts(), Holding(text)); });
}

void Driver::UntilShows(const std::string& target, const std::string& text) {
    Until(fmt::format("{} to show \"{}\"", target, text), [&] {
        Object* object = FindTarget(target);
        return object && std::ranges::any_of(VisibleTexts(*object), Holding(text));
    });
}

void Driver::UntilReady(const std::string& target) {
    Until(target + " to be ready", [&] {
        const Object* object = FindTarget(target);
        if (!object || !object->IsActive()) return false;
        // Part of the condition because an object further down a list would otherwise stay out of
        // sight, and never be ready, however long the wait.
        ScrollIntoView(*object);
        return IsReady(*object);
    });
}

Object& Driver::Find(const std::string& target) {
    const World& world = Game();
    Object* object = FindTarget(target);
    if (!object) throw PlayError(fmt::format("there is no {} on screen {}", target, world.ScreenName()));
    return *object;
}

Vec2 Driver::Reach(const Object& object) {
    if (!object.IsActive()) throw PlayError(object.Path() + " is hidden");
    ScrollIntoView(object);
    if (!IsVisible(object)) throw PlayError(object.Path() + " is hidden or off screen");
    if (const Object* cover = CoverOf(object))
        throw PlayError(object.Path() + " is covered by " + cover->Path());
    // The same point that CoverOf tested, so the touch lands where nothing else was found. Whether
    // the object is interactable is not checked here.
    return VisibleRect(object).Centre();
}

void Driver::Send(InputEvent event) {
    World& world = Game();
    event.position = pointer;
    world.Get<Input>().Post(std::move(event));
    Step();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Press(Vec2 point) {
    // The held pointer lifts where it last was, so this must come before pointer moves to the new
    // point.
    if (Game().Get<Input>().IsPointerHeld()) Release();
    pointer = point;
    Send({Kind::PointerDown});
}

void Driver::Release() {
    Send({Kind::PointerUp});
}

void Driver::Drag(Vec2 from, Vec2 by) {
    Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Measured from the start and not added up, so the twelfth step lands on the end of the
        // drag: by 120 pixels, the steps are at 10, 20 and so on to 120.
        pointer = from + by * (static_cast<float>(frame) / kDragFrames);
        Send({Kind::PointerMove});
    }
    Wait(kDragRestSeconds);
    Release();
}

void Driver::Type(const std::string& text) {
    Send({.kind = Kind::Text, .text = text});
}

void Driver::Key(const std::string& name) {
    Send({.kind = Kind::Key, .text = name});
}

void Driver::Shot(const std::string& file) {
    World& world = Game();
    if (!window) window.reset(new Window({.size = settings.size, .headless = true}));
    window->SaveShot(world, file);
}

void Driver::Quit() {
    if (app) app->Quit();
    // Asked after the app has quit, to count what it wrote on the way out, and before Kill() lets
    // go of the save.
    const bool saved = !save || save->IsSaved();
    Kill();
    if (!saved) throw PlayError("the save could not be written");
}

void Driver::Kill() {
    if (app) settings.clock = Use<Calendar>().Now();
    // Services() reads the running app's script, so this and the clock must be taken before the
    // app goes. Without an app it copies the member onto itself, which makes a second Kill()
    // harmless.
    services = Services();
    app.reset();
    save.reset();
}

}  // namespace tusk
