/// Chooses the clip of its object's SkeletonAnimation by whole-number parameters, so that code need
/// not know the clips' names:
///
///     Animator: [{ clip: idle, loop: true }, { clip: attack, parameter: trigger, equals: 1 }]
#pragma once

#include <map>

#include "engine/animation/skeleton_animation.h"

namespace tusk {

/// It is in the first state whose condition holds, or else in the first of all.
class Animator final : public Component {
public:
    struct State {
        void Describe(Fields& fields);

        std::string clip;
        bool loop = false;
        std::string parameter;  ///< Without one, the state has no condition that could hold.
        int equals = 0;
    };

    void Describe(Fields& fields) override;

    /// A parameter that was never set is 0.
    int GetInteger(const std::string& parameter) const;
    void SetInteger(const std::string& parameter, int value);

    /// Forgets the parameters and starts over, as switching it on does.
    void Rebind();

    /// In seconds, and 0 without a state.
    float StateLength() const;

private:
    void OnEnable() override { Rebind(); }

    const State* CurrentState() const;
    void PlayState();

    std::vector<State> states;
    Ref<SkeletonAnimation> figure;
    std::map<std::string, int> parameters;
};

}  // namespace tusk
