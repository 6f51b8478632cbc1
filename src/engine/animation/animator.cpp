/*
 * Works out the current state afresh from the parameters whenever it is needed, and tells the
 * figure to play only when that state changes or everything starts over.
 */
#include "engine/animation/animator.h"

#include "engine/content/fields.h"

namespace tusk {

TUSK_COMPONENT(Animator);

void Animator::State::Describe(Fields& fields) {
    fields("clip", clip)("loop", loop)("parameter", parameter)("equals", equals);
}

void Animator::Describe(Fields& fields) {
    fields("states", states)("figure", figure);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    const State* before = CurrentState();
    parameters[parameter] = value;
    // Setting a parameter that leaves the state as it was does not restart its clip.
    if (CurrentState() != before) PlayState();
}

void Animator::Rebind() {
    parameters.clear();
    PlayState();
}

float Animator::StateLength() const {
    const State* state = CurrentState();
    const Skeleton* skeleton = figure->GetSkeleton();
    // A clip name that the skeleton does not know also gives 0.
    const Clip* clip = state && skeleton ? skeleton->FindClip(state->clip) : nullptr;
    return clip ? clip->length : 0;
}

const Animator::State* Animator::CurrentState() const {
    for (const State& state : states) {
        if (!state.parameter.empty() && GetInteger(state.parameter) == state.equals) return &state;
    }
    return states.empty() ? nullptr : &states.front();
}

void Animator::PlayState() {
    // Parameters set while this is not running play nothing, and switching it on clears them
    // through Rebind.
    if (const State* state = CurrentState(); state && IsRunning()) figure->Play(state->clip, state->loop);
}

}  // namespace tusk
