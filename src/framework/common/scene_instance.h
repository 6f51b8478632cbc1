/// The one component of its kind in a screen. Unlike a Singleton it is never made on demand, and it
/// goes with its screen.
#pragma once

#include "engine/core/component.h"

namespace tusk::framework {

/// `Use<SceneInstance<AudioManager>>()`.
template <class T>
struct SceneInstance {
    /// The first to ask is stored; a later one has its object destroyed.
    void Claim(T& candidate) {
        if (!stored) stored = candidate;
        if (stored != &candidate) candidate.GetObject().Destroy();
    }

    /// The stored one, or else the first in the screen, or none.
    T* Find() {
        if (!stored) stored = World::Current().Find<T>();
        return stored.Get();
    }

    Ref<T> stored;
};

}  // namespace tusk::framework
