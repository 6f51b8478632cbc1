/*
 * Turns moments of clips into placed bones. Set fills the local states from one clip, Mix blends
 * another into them, and Place combines them down the tree into what Bounds reads, so they must be
 * called in that order. Each sampling starts from the rest pose, so nothing carries over from the
 * frame before.
 */
#include "engine/animation/pose.h"

namespace tusk {
namespace {

void Apply(BoneState& state, Channel::Property property, float value) {
    using enum Channel::Property;
    // Movement and turning add to the rest pose and scales multiply it, so a rest scale of 2 with
    // a curve at 1.5 gives 3. Colours and pictures replace what was there.
    switch (property) {
        case X: state.position.x += value; break;
        case Y: state.position.y += value; break;
        case Rotation: state.rotation += value; break;
        case Scale: state.scale *= value; break;
        case ScaleX: state.scale.x *= value; break;
        case ScaleY: state.scale.y *= value; break;
        case Alpha: state.color.a = Clamp01(value); break;
        case Red: state.color.r = Clamp01(value); break;
        case Green: state.color.g = Clamp01(value); break;
        case Blue: state.color.b = Clamp01(value); break;
        case Picture: state.picture = static_cast<size_t>(value); break;
    }
}

void Sample(const Skeleton& skeleton, ClipMoment moment, std::vector<BoneState>& states) {
    states = skeleton.rest;
    if (!moment.clip) return;
    for (const Channel& channel : moment.clip->channels)
        Apply(states[channel.bone], channel.property, channel.curve.At(moment.progress));
}

/// Turns `tip` toward `goal` and stretches along it until they meet; widths stay as they are.
Affine Reach(Vec2 tip, Vec2 goal) {
    // The tip must not lie on the bone's origin, as its length divides here. A tip at (2, 0) with
    // its goal at (0, 3) turns a quarter and stretches by 1.5.
    const float length = Length(tip);
    const Vec2 axis = tip / length;
    const Vec2 heading = Normalized(goal);
    const Vec2 along = goal / length;
    const Vec2 across{-heading.y, heading.x};
    return {along * axis.x - across * axis.y, along * axis.y + across * axis.x, {}};
}

}  // namespace

void Pose::Set(const Skeleton& skeleton, ClipMoment moment) {
    Sample(skeleton, moment, states);
}

void Pose::Mix(const Skeleton& skeleton, ClipMoment moment, float weight) {
    Sample(skeleton, moment, mixedStates);
    for (size_t index = 0; index < states.size(); ++index) {
        BoneState& state = states[index];
        const BoneState& other = mixedStates[index];
        // A flash or a puff of dust is keyed only where it shows, so it fades in place.
        const float fade = Lerp(state.color.a, other.color.a, weight);
        if (skeleton.bones[index].isLeaf && (state.color.a == 0 || other.color.a == 0)) {
            // A leaf that is invisible on one side takes its whole state from the visible one and
            // only its alpha is mixed. Bones with children are blended regardless, since the
            // children hang on them.
            if (state.color.a == 0) state = other;
        } else {
            state.position = Lerp(state.position, other.position, weight);
            // Takes the shorter way round: from 350 to 10 is +20, not -340.
            state.rotation += std::remainder(other.rotation - state.rotation, 360.f) * weight;
            state.scale = Lerp(state.scale, other.scale, weight);
            state.color = Lerp(state.color, other.color, weight);
        }
        state.color.a = fade;
    }
}

void Pose::Place(const Skeleton& skeleton, std::optional<SkinMask> worn) {
    if (placed.size() < states.size()) placed.resize(states.size());
    const auto local = [](const BoneState& state) {
        return Affine::From(state.position, state.rotation, state.scale);
    };

    placed[0] = {local(states[0]), states[0].color, states[0].picture != 0};
    // The order must bring a bone's parent, and the bone it reaches for, before the bone itself,
    // because both are read from this call's results.
    for (const size_t index : skeleton.placeOrder) {
        const Bone& bone = skeleton.bones[index];
        const BoneState& state = states[index];
        const Placed& parent = placed[bone.parent];
        Placed& own = placed[index];

        own.color = parent.color * state.color;
        // Picture 0 draws nothing. Colours multiply downwards, so a parent with alpha 0 hides
        // everything below it.
        own.seen = state.picture != 0 && own.color.a > 0 && (!worn || bone.ShowsWith(*worn));
        // A skipped leaf keeps the place of an earlier call, so that place means nothing while it
        // is unseen.
        if (!own.seen && bone.isLeaf && state.picture != 0) continue;

        own.place = parent.place * local(state);
        // The goal is brought into the bone's own space, where its tip is given.
        if (bone.reach)
            own.place = own.place * Reach(bone.tip, own.place.Inverse() * placed[*bone.reach].place.origin);
    }
}

Rect Pose::Bounds(const Skeleton& skeleton, Rect others) const {
    // The rectangle only grows from the one passed in, which comes back unchanged when nothing is
    // seen.
    VisitSeen(skeleton, [&](size_t picture, const Affine& place, Color, Blend) {
        const Rect frame = place.Bounds(skeleton.pictures[picture].Frame());
        others = {{std::min(others.min.x, frame.min.x), std::min(others.min.y, frame.min.y)},
                  {std::max(others.max.x, frame.max.x), std::max(others.max.y, frame.max.y)}};
    });
    return others;
}

}  // namespace tusk
