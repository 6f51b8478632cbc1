/// Where a skeleton's bones are at one moment: Set, perhaps Mix, then Place. It is only working
/// space, so one serves any number of figures in turn without allocating.
#pragma once

#include "engine/animation/skeleton.h"

namespace tusk {

/// A point in a clip, from 0 to 1. Without a clip it is the rest pose.
struct ClipMoment {
    const Clip* clip = nullptr;
    float progress = 0;
};

class Pose {
public:
    void Set(const Skeleton& skeleton, ClipMoment moment);

    /// Moves `weight` of the way to another moment, by the shorter turn of each bone.
    void Mix(const Skeleton& skeleton, ClipMoment moment, float weight);

    /// Hangs each bone from its parent. Without `worn`, the bones of every skin are seen.
    void Place(const Skeleton& skeleton, std::optional<SkinMask> worn);

    /// Calls `visit(picture, place, color, blend)` for each picture to draw, from back to front.
    template <class Visitor>
    void VisitSeen(const Skeleton& skeleton, Visitor&& visit) const {
        for (const size_t index : skeleton.drawOrder) {
            const Placed& bone = placed[index];
            if (bone.seen) visit(states[index].picture, bone.place, bone.color, skeleton.bones[index].blend);
        }
    }

    /// `others`, grown to hold every picture that is seen.
    Rect Bounds(const Skeleton& skeleton, Rect others = {}) const;

    /// From a bone's pixels to the skeleton's. Not kept up for an unseen picture that nothing hangs from.
    const Affine& PlaceOf(size_t bone) const { return placed[bone].place; }

private:
    struct Placed {
        Affine place;
        Color color;
        bool seen = false;
    };

    std::vector<BoneState> states, mixedStates;
    std::vector<Placed> placed;
};

}  // namespace tusk
