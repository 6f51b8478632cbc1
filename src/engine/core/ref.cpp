/*
 * Gives each entity a slot in a shared table and takes it back when the entity dies, keeping the
 * free slots linked through the table itself.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace tusk {

// Slot 0 keeps a null entity and generation 0, so a default Handle matches it and reads as none.
std::vector<Handle::Slot> Handle::slots(1);

void Handle::ThrowNone() {
    throw std::logic_error("followed a reference to nothing");
}

Entity::Entity() {
    auto& slots = Handle::slots;
    handle.slot = slots[0].nextFree;
    if (handle.slot == 0) {
        handle.slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Handle::Slot& slot = slots[handle.slot];
    slots[0].nextFree = slot.nextFree;
    slot.entity = this;
    handle.generation = slot.generation;
}

Entity::~Entity() {
    auto& slots = Handle::slots;
    // A handle to generation 2 stops matching once this stores 3, even after the slot is let
    // again.
    slots[handle.slot] = {nullptr, handle.generation + 1, slots[0].nextFree};
    slots[0].nextFree = handle.slot;
}

void LogEscapedError(const Entity* culprit, const std::exception& error) {
    LogError("{}: {}", culprit ? culprit->Path() : "(world)", error.what());
}

}  // namespace tusk
