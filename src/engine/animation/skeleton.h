/// The bones, skins and clips of content/skeletons/<name>.yaml; docs/animation.md has the format. The
/// Content owns it, and every figure of one kind shares it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/draw/painter.h"

namespace tusk {

/// One bit for each of a skeleton's skins.
using SkinMask = std::uint32_t;

/// Everything about a bone that a clip can change, relative to the bone's parent.
struct BoneState {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;
    size_t picture = 0;  ///< In Skeleton::pictures.
};

struct Bone {
    bool ShowsWith(SkinMask worn) const { return (shownBy == 0 || (shownBy & worn)) && !(hiddenBy & worn); }

    std::string name;
    size_t parent = 0;
    Blend blend = Blend::Normal;
    SkinMask shownBy = 0;
    SkinMask hiddenBy = 0;

    /// The bone that it turns and stretches to touch, and its own point that does the touching.
    std::optional<size_t> reach{};
    Vec2 tip{};

    /// Nothing hangs from it or reaches for it, so it need not be placed while it is unseen.
    bool isLeaf = true;
};

struct Channel {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Red, Green, Blue, Picture };

    size_t bone;
    Property property;
    Curve curve;
};

struct ClipEvent {
    float time;  ///< In seconds.
    std::string name;
};

struct Clip {
    bool HasEvent(std::string_view eventName) const;

    std::string name;
    float length = 0;
    float blend = 0;                  ///< Seconds of cross-fade from the clip before it.
    std::vector<ClipEvent> events{};  ///< In order of time.
    std::vector<Channel> channels{};
};

struct Skeleton {
    /// Both throw a ContentError for a mistake in the file.
    static const Skeleton& Load(std::string_view name);
    static Skeleton FromFile(const Data& file, std::string_view name);

    const Clip* FindClip(std::string_view clipName) const;
    std::optional<size_t> FindBone(std::string_view boneName) const;
    std::optional<SkinMask> FindSkin(std::string_view skinName) const;

    /// `pictures`, with each that has this variant replaced by it.
    const std::vector<Picture>& PicturesOf(std::string_view variant) const;

    /// The place of a picture in `pictures`, which gains it if need be.
    size_t AddPicture(Picture picture);

    std::string name;
    std::vector<Bone> bones;      ///< The root is the first.
    std::vector<BoneState> rest;  ///< One for each bone.
    std::vector<size_t> drawOrder;
    std::vector<size_t> placeOrder;  ///< Each bone after its parent and what it reaches for.
    std::vector<Picture> pictures{Picture{}};
    std::vector<std::string> skins{"skin-base"};
    std::vector<Clip> clips;
    Rect bounds;  ///< Holds every pose of every clip.
};

void ReadValue(const Data& data, const Skeleton*& value);

}  // namespace tusk
