/// A cut-out figure that plays the clips of a skeleton; docs/animation.md has the format. It steps
/// itself on game time unless `manual` is set.
#pragma once

#include <span>

#include "engine/draw/graphic.h"

namespace tusk {

/// One playing of a clip. A Ref to it reads as none once it has been replaced.
class TrackEntry final : public Entity {
public:
    std::string_view ClipName() const;
    float Length() const;

    float time = 0;
    bool loop = false;

    /// Raised at the end of every pass. A clip that was replaced never completes.
    Signal<> completed;
};

class SkeletonAnimation final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// Replaces what is playing, with a short blend. An unknown clip throws.
    Ref<TrackEntry> Play(std::string_view clip, bool loop);
    /// Plays it `delay` seconds after the clips before it have completed.
    Ref<TrackEntry> Queue(std::string_view clip, bool loop, float delay = 0);
    Ref<TrackEntry> Current() const;
    bool IsPlaying(std::string_view clip) const;
    bool HasClip(std::string_view clip) const;

    /// Back to how it was authored, for a figure that comes out of a pool.
    void Reset();

    /// Steps by `seconds` times both scales. Events fire even when the step jumps over them, and are
    /// delivered after it, so a handler may change the clip.
    void Advance(float seconds);

    /// Wears these skins, later ones over earlier ones.
    void SetSkins(std::span<const std::string_view> skins);

    /// Raised with the name of each clip event.
    Signal<std::string_view> event;

    float timeScale = 1;       ///< The speed of the clip.
    float stateTimeScale = 1;  ///< A second factor, for freezing without losing the first.
    bool manual = false;

    // Authored: skeleton, variant, clip (played from the start), loop, realTime, color.
};

}  // namespace tusk
