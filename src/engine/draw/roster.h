/// The components of one type that have been switched on, so that finding them takes no search:
/// `Use<Roster<Canvas>>()`.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tusk {

template <class T>
struct Roster {
    void Enrol(T& member) {
        std::erase_if(members, [&member](const Ref<T>& other) { return !other || other == &member; });
        members.emplace_back(member);
    }

    std::vector<T*> Running() const {
        std::vector<T*> running;
        for (const Ref<T>& member : members) {
            if (member && member->IsRunning()) running.push_back(member.Get());
        }
        return running;
    }

    std::vector<Ref<T>> members;
};

}  // namespace tusk
