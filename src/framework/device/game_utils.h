/// What a server wants to know about the device, and a message router that is wiped between runs of play.
/// The world owns the one instance.
#pragma once

#include <span>

#include "framework/events/event_dispatcher.h"
#include "platform/calendar.h"

namespace tusk::framework {

class GameUtils : public SingletonClass<GameUtils> {
public:
    /// The first starts a router with no handlers, and the second takes it away.
    static void EventHandlerIni() { Instance().router = std::make_shared<EventDispatcher>(); }
    static void EventHandlerReset() { Instance().router.reset(); }
    bool IsInit() const { return router != nullptr; }

    /// A handler is named as an EventDispatcher's listener is. Without a router these do nothing.
    static void AddHandler(auto... handler) {
        if (const auto& router = Instance().router) router->AddListener(handler...);
    }
    static void RemoveHandler(auto... handler) {
        if (const auto& router = Instance().router) router->RemoveListener(handler...);
    }
    static void RaiseMessage(const BaseEvent& message);

    static DateTime TimeNow() { return Use<Calendar>().Now(); }

    /// How long it is until a server's "2026-03-01T13:30:00.000", as "01:30:00" without the days. A time
    /// that is past or unreadable gives the empty text.
    static std::string StringServerToDate(std::string_view input);

    static std::string DeviceID();
    /// That of "en0", or else of the first interface that has one.
    static std::string MACAddress();
    /// The MD5 of the system's "android_id", in hex.
    static std::string GetAndroidDeviceID();

private:
    std::shared_ptr<EventDispatcher> router;
};

namespace NetIDs {

/// The ad networks to declare to a store. There are none.
inline constexpr std::span<const std::string_view> IDs;

}  // namespace NetIDs
}  // namespace tusk::framework
