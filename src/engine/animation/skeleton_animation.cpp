/*
 * Plays a skeleton's clips on a figure and draws the pose they give. Advance scales the step and
 * hands it to Run, which moves the clocks and lets DeliverNext raise one event or completion at a
 * time; queued entries that are due then start with the time left over. Start puts in each new
 * entry and decides what to blend from. Drawing changes none of these clocks and only reads them.
 */
#include "engine/animation/skeleton_animation.h"

#include <fmt/format.h>

#include "engine/content/fields.h"

namespace tusk {

TUSK_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Fields& fields) {
    fields("skeleton", skeleton)("variant", variant)("clip", authoredClip)("loop", authoredLoop);
    fields("realTime", realTime)("timeScale", timeScale)("color", color);
}

void SkeletonAnimation::Draw(Painter& painter) const {
    if (!pictures || !painter.IsVisible(Extent(painter.pixel))) return;
    CurrentPose().VisitSeen(*skeleton, [&](size_t picture, const Affine& place, Color tint, Blend blend) {
        painter.Draw((*pictures)[picture], place, tint * color, blend);
    });
}

Rect SkeletonAnimation::Extent(float pixel) const {
    return skeleton ? Rect{skeleton->bounds.min * pixel, skeleton->bounds.max * pixel} : Rect{};
}

const Pose& SkeletonAnimation::CurrentPose() const {
    Pose& pose = Use<Pose>();
    pose.Set(*skeleton, current ? current->Moment(Lead()) : ClipMoment{});
    // The old clip's moment is fixed, so the figure blends out of a still pose while the new clip
    // already moves.
    if (const float weight = BlendLeft(Lead()); weight > 0) pose.Mix(*skeleton, blendFrom, weight);
    pose.Place(*skeleton, worn);
    return pose;
}

Ref<TrackEntry> SkeletonAnimation::Play(std::string_view clip, bool loop) {
    // The name is looked up before anything is changed, so an unknown clip throws and leaves what
    // is playing and queued alone.
    Start(std::make_unique<TrackEntry>(ClipNamed(clip), loop));
    queue.clear();
    return Current();
}

Ref<TrackEntry> SkeletonAnimation::Queue(std::string_view clip, bool loop, float delay) {
    if (!current) return Play(clip, loop);
    queue.push_back(std::make_unique<TrackEntry>(ClipNamed(clip), loop));
    queue.back()->delay = delay;
    return queue.back().get();
}

void SkeletonAnimation::Reset() {
    Stop();
    worn = 1;
    timeScale = stateTimeScale = 1;
    PlayAuthoredClip();
}

void SkeletonAnimation::Advance(float seconds) {
    const float step = seconds * timeScale * stateTimeScale;
    if (!current || step <= 0 || !GetObject().IsActive()) return;
    hasMoved = true;
    Run(step);

    while (!queue.empty() && current->overdue &&
           *current->overdue + Clock::kTolerance >= queue.front()->delay) {
        // The next clip starts as if on time: overdue by 0.05 s with no delay, it begins 0.05 s
        // in. If it was queued long after the last one ended, the overdue time may be several
        // seconds, so it gets no more than this step.
        const float surplus = std::clamp(*current->overdue - queue.front()->delay, 0.f, step);
        Start(std::move(queue.front()));
        queue.erase(queue.begin());
        Run(surplus);
    }
}

void SkeletonAnimation::SetSkins(std::span<const std::string_view> skins) {
    SkinMask wanted = 0;
    for (const std::string_view name : skins) {
        const std::optional<SkinMask> skin = skeleton ? skeleton->FindSkin(name) : std::nullopt;
        if (!skin) throw std::invalid_argument(fmt::format("{} has no skin named \"{}\"", Path(), name));
        wanted |= *skin;
    }
    // Set only once every name is found, so a throw leaves the old skins on. The base skin is worn
    // only if it is named.
    worn = wanted;
}

void SkeletonAnimation::SetSkeleton(const Skeleton& newSkeleton, std::string newVariant) {
    skeleton = &newSkeleton;
    variant = std::move(newVariant);
    pictures = &skeleton->PicturesOf(variant);
    // The entry that is playing refers to a clip of the old skeleton, so it has to go, and the
    // queue with it.
    Reset();
}

void SkeletonAnimation::OnEnable() {
    if (!skeleton) return;
    if (!pictures) pictures = &skeleton->PicturesOf(variant);
    if (!current) PlayAuthoredClip();
}

void SkeletonAnimation::OnDisable() {
    hasMoved = false;
    if (!manual) Stop();
}

void SkeletonAnimation::OnFrame() {
    if (!manual) Advance(realTime ? Clock::kStep : Time().delta);
}

const Clip& SkeletonAnimation::ClipNamed(std::string_view name) const {
    const Clip* clip = skeleton ? skeleton->FindClip(name) : nullptr;
    if (!clip) throw std::invalid_argument(fmt::format("{} has no clip named \"{}\"", Path(), name));
    return *clip;
}

void SkeletonAnimation::Stop() {
    current.reset();
    queue.clear();
    blendFrom = {};
    hasMoved = false;
}

void SkeletonAnimation::PlayAuthoredClip() {
    if (!skeleton || authoredClip.IsNull()) return;
    const std::string& name = authoredClip.AsString();
    if (!HasClip(name)) authoredClip.Fail(fmt::format("{} has no clip named \"{}\"", skeleton->name, name));
    Play(name, authoredLoop);
}

void SkeletonAnimation::Start(std::unique_ptr<TrackEntry> entry) {
    // Units often pass through "idle" between two attacks. A clip that has hardly begun to show is
    // not what the eye last saw, so the blend still starts from the one before it.
    if (!hasMoved) {
        blendFrom = {};
    } else if (BlendLeft(0) < 0.5f) {
        // With a blend of 0.2 s, a clip replaced after 0.05 s has 0.75 of the old one left, so the
        // old source stays; after 0.15 s only 0.25 is left, and the current clip becomes the
        // source. `current` is set here, since `hasMoved` turns true only while a clip plays and
        // Stop clears both.
        blendFrom = current->Moment(Lead());
    }
    blendTime = 0;
    current = std::move(entry);
}

void SkeletonAnimation::Run(float seconds) {
    blendTime += seconds;
    current->time += seconds;
    if (current->overdue) *current->overdue += seconds;

    // Any handler may replace the entry, and the rest of its events go with it.
    const Ref<TrackEntry> entry = Current();
    while (entry && DeliverNext(*entry)) continue;
}

/// Raises the entry's next event or its completion, and is false when neither is due.
bool SkeletonAnimation::DeliverNext(TrackEntry& entry) {
    const Clip& clip = entry.clip;
    const double reached = entry.time + Clock::kTolerance;
    if (entry.nextEvent < clip.events.size()) {
        if (reached < clip.events[entry.nextEvent].time) return false;
        // The count goes up before the handlers run, as one of them may destroy the entry.
        event.Emit(clip.events[entry.nextEvent++].name);
        return true;
    }
    if (reached < clip.length || (entry.overdue && !entry.loop)) return false;

    // Taken before the rewind below: a 1 s loop at 1.05 s with a clip waiting is overdue by 0.05
    // and goes on from 0.05. A loop becomes overdue only if something is queued when a pass ends.
    if (!entry.overdue && (!entry.loop || !queue.empty())) entry.overdue = entry.time - clip.length;
    if (entry.loop) {
        entry.time -= clip.length;
        entry.nextEvent = 0;
    }
    entry.completed.Emit();
    return true;
}

/// How much of the clip before still shows, from 1 to 0.
float SkeletonAnimation::BlendLeft(float ahead) const {
    if (!blendFrom.clip || blendTime + ahead >= current->clip.blend) return 0;
    return 1 - (blendTime + ahead) / current->clip.blend;
}

}  // namespace tusk
