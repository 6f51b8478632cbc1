/// A cut-out figure that plays the clips of a skeleton; docs/animation.md has the format. It steps
/// itself on game time unless `manual` is set. A step only moves clocks: the pose is worked out when
/// it is drawn.
#pragma once

#include <span>

#include "engine/animation/pose.h"
#include "engine/content/data.h"
#include "engine/draw/graphic.h"

namespace tusk {

/// One playing of a clip. A Ref to it reads as none once it has been replaced.
class TrackEntry final : public Entity {
public:
    TrackEntry(const Clip& clip, bool loop) : loop(loop), clip(clip) {}

    std::string_view ClipName() const { return clip.name; }
    float Length() const { return clip.length; }

    float time = 0;  ///< Seconds into this pass.
    bool loop = false;

    /// Raised at the end of every pass. A clip that was replaced never completes.
    Signal<> completed;

private:
    friend class SkeletonAnimation;

    ClipMoment Moment(float ahead) const {
        const float part = (time + ahead) / clip.length;
        return {&clip, loop ? part - std::floor(part) : Clamp01(part)};
    }

    const Clip& clip;
    size_t nextEvent = 0;
    float delay = 0;               ///< While queued: its wait after the clip before it.
    std::optional<float> overdue;  ///< Seconds since it completed for good, or with a clip waiting.
};

class SkeletonAnimation final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// Replaces what is playing and what is queued, with a short blend. An unknown clip throws.
    Ref<TrackEntry> Play(std::string_view clip, bool loop);
    /// Plays it `delay` seconds after the clips before it have completed.
    Ref<TrackEntry> Queue(std::string_view clip, bool loop, float delay = 0);
    Ref<TrackEntry> Current() const { return current.get(); }
    bool IsPlaying(std::string_view clip) const { return current && current->ClipName() == clip; }
    bool HasClip(std::string_view clip) const { return skeleton && skeleton->FindClip(clip); }

    /// Back to how it was authored, for a figure that comes out of a pool.
    void Reset();

    /// Steps by `seconds` times both scales, unless its object is switched off. Events fire even when
    /// the step jumps over them, and are delivered after it, so a handler may change the clip.
    void Advance(float seconds);

    /// Wears these skins, later ones over earlier ones. An unknown skin throws.
    void SetSkins(std::span<const std::string_view> skins);

    /// Becomes another figure, or the same in other colours, and starts as it was authored.
    void SetSkeleton(const Skeleton& newSkeleton, std::string newVariant = {});
    const Skeleton* GetSkeleton() const { return skeleton; }

    /// The pose that it would be drawn in. It lasts until any figure's is next asked for.
    const Pose& CurrentPose() const;

    /// Raised with the name of each clip event.
    Signal<std::string_view> event;

    float timeScale = 1;       ///< The speed of the clip.
    float stateTimeScale = 1;  ///< A second factor, for freezing without losing the first.

    /// Someone else calls Advance. Such a figure also keeps its clip while it is switched off, where
    /// any other starts again as authored.
    bool manual = false;
    /// Seconds that its next Advance will cover so far. It is drawn that far ahead, so that a figure
    /// which is stepped seldom still moves smoothly.
    float unstepped = 0;

private:
    Rect Extent(float pixel) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    const Clip& ClipNamed(std::string_view name) const;
    void Stop();
    void PlayAuthoredClip();
    void Start(std::unique_ptr<TrackEntry> entry);
    void Run(float seconds);
    bool DeliverNext(TrackEntry& entry);
    float Lead() const { return unstepped * timeScale * stateTimeScale; }
    float BlendLeft(float ahead) const;

    const Skeleton* skeleton = nullptr;
    std::string variant;
    Data authoredClip;  ///< Kept as written, so that a wrong name can say where it is.
    bool authoredLoop = true;
    bool realTime = false;

    const std::vector<Picture>* pictures = nullptr;
    SkinMask worn = 1;
    std::unique_ptr<TrackEntry> current;
    std::vector<std::unique_ptr<TrackEntry>> queue;

    ClipMoment blendFrom;  ///< Where the clip before this one was left.
    float blendTime = 0;
    bool hasMoved = false;  ///< Since it was switched on; until then there is nothing to blend from.
};

}  // namespace tusk
