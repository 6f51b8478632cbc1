/// Plays the real game without a window, on simulated time, through the same input as a player. The
/// playtest program, the campaign bot and the tests of whole screens each own one.
#pragma once

#include "app/app.h"
#include "engine/core/input.h"
#include "platform/local_services.h"
#include "playtest/sight.h"

namespace tusk {

class Window;

/// Makes it the save of a player who has won every level below this one, and has bought nothing.
void SeedLevel(Preferences& save, int level);

/// The game launches when it is first needed, so the save and the clock can be set before that. Whatever
/// cannot be done throws a PlayError.
class Driver {
public:
    /// Without a save folder it plays in a temporary one.
    Driver(Content& content, AppSettings settings = {});
    ~Driver();

    World& Game();
    Preferences& Save();
    const std::string& SaveFolder() const { return settings.saveFolder; }

    /// It starts at noon on 1 March 2026, so that runs repeat, and runs on across launches.
    void SetClock(DateTime now);

    /// How ads and purchases end from now on, across launches too.
    ServiceScript& Services() { return app ? Use<ServiceScript>() : services; }

    void Wait(float seconds);

    /// Lets up to two minutes pass until the condition holds.
    void Until(const std::string& what, const std::function<bool()>& condition);
    void UntilScreen(const std::string& name);
    void UntilText(const std::string& text);
    /// Until the target shows the text in itself, so that a line is known to be the one of that popup.
    void UntilShows(const std::string& target, const std::string& text);
    void UntilReady(const std::string& target);

    /// The object that a target names; see FindTarget.
    Object& Find(const std::string& target);

    /// Scrolls the object into view and gives the point to touch it at, unless it is hidden, covered
    /// or off screen. Points are screen pixels, from the bottom left.
    Vec2 Reach(const Object& object);

    void Tap(const std::string& target) { Tap(Find(target)); }
    void Tap(const Object& object) { Tap(Reach(object)); }
    void Tap(Vec2 point);
    void Press(Vec2 point);
    void Release();
    void Drag(Vec2 from, Vec2 by);
    void Type(const std::string& text);
    void Key(const std::string& name);

    void Shot(const std::string& file);

    /// End the game with its pause and quit notices, or without them.
    void Quit();
    void Kill();

    /// Hears the end of each frame, so that a tool can watch what happens between its actions.
    std::function<void()> onFrame;

private:
    void Launch();
    void Step();
    void Send(InputEvent event);

    Content& content;
    AppSettings settings;
    bool ownsSaveFolder;
    ServiceScript services;
    Vec2 pointer{};
    std::shared_ptr<Preferences> save;
    std::unique_ptr<Window> window;
    std::unique_ptr<App> app;
};

}  // namespace tusk
