/// Safe references. Whatever is kept across a frame is a Ref, which reads as none once its target
/// is gone; whatever is to happen later has an Owner, and does not happen once that is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace tusk {

class Entity;

/// The untyped part of a Ref: a slot in the table of entities and the generation of its tenant.
class Handle {
public:
    Handle() = default;

    Entity* GetEntity() const {
        const Slot& entry = slots[slot];
        return entry.generation == generation ? entry.entity : nullptr;
    }
    bool operator==(const Handle&) const = default;

protected:
    [[noreturn]] static void ThrowNone();

private:
    friend class Entity;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };

    /// Shared by all worlds, so that a Ref may outlive even its world. Slot 0 is never let, and
    /// heads the list of free slots. Main thread only.
    static std::vector<Slot> slots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a Ref can point at: objects, components, tweens and running routines.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle; }

    /// Where to look for it, for an error message.
    virtual std::string Path() const { return "(unnamed)"; }

protected:
    /// Ends everything that it owns, while it lives on.
    void StartNewLife() { ++life; }

private:
    friend class Owner;

    Handle handle;
    std::uint32_t life = 0;
};

/// A reference that goes stale safely. Following one that reads as none throws, which costs the
/// current callback and nothing more.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Handle(target.GetHandle()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Handle(other) {}

    T* Get() const { return static_cast<T*>(GetEntity()); }
    explicit operator bool() const { return GetEntity() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowNone();
        return *target;
    }

    bool operator==(const Ref& other) const { return GetEntity() == other.GetEntity(); }
    bool operator==(const T* other) const { return Get() == other; }
};

/// Whom a delayed call, tween or subscription belongs to; pass `this`. It expires when that object
/// or component is destroyed or goes back to its pool, but not when it is merely hidden.
class Owner {
public:
    Owner(const Entity* entity) : handle(entity->handle), life(entity->life) {}

    /// For what lasts as long as the world.
    static Owner Forever() { return {}; }

    bool IsAlive() const {
        if (handle == Handle{}) return true;
        const Entity* entity = handle.GetEntity();
        return entity && entity->life == life;
    }
    const Entity* GetEntity() const { return handle.GetEntity(); }
    bool operator==(const Owner&) const = default;

private:
    Owner() = default;

    Handle handle;
    std::uint32_t life = 0;
};

void LogEscapedError(const Entity* culprit, const std::exception& error);

/// Runs one callback. An error that escapes it is logged with the culprit's path, and the frame
/// goes on.
template <class Callback>
void Guarded(const Entity* culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogEscapedError(culprit, error);
    }
}

}  // namespace tusk
