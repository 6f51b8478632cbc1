/*
 * Loads a skeleton and answers questions about it by name. FromFile reads bones, then skins, then
 * clips, and measures the bounds last, since posing the figure needs what was read before. Load
 * keeps the result in the Content, so figures can hold plain pointers to it. Lookups go through
 * the lists in order and give an empty result for an unknown name.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include "engine/animation/pose.h"
#include "engine/animation/skeleton_reader.h"
#include "engine/content/content.h"

namespace tusk {
namespace {

/// Measured on a few frames of each clip, with a margin for what moves between them.
Rect MeasureBounds(const Skeleton& skeleton) {
    constexpr int kSamples = 24;
    constexpr float kMargin = 40;

    Rect bounds;
    Pose pose;
    const auto include = [&](ClipMoment moment) {
        pose.Set(skeleton, moment);
        pose.Place(skeleton, std::nullopt);
        bounds = pose.Bounds(skeleton, bounds);
    };
    // The rest pose counts too, as a figure with no clip is drawn in it.
    include({});
    for (const Clip& clip : skeleton.clips) {
        // Both ends are included, so each clip gives 25 poses, at 0/24, 1/24 and so on up to
        // 24/24.
        for (int sample = 0; sample <= kSamples; ++sample)
            include({&clip, static_cast<float>(sample) / kSamples});
    }
    return {bounds.min - kMargin, bounds.max + kMargin};
}

}  // namespace

bool Clip::HasEvent(std::string_view eventName) const {
    return std::ranges::find(events, eventName, &ClipEvent::name) != events.end();
}

const Skeleton& Skeleton::Load(std::string_view name) {
    Content& content = GetContent();
    return content.Cached<Skeleton>(name,
                                    [&] { return FromFile(content.Document(SkeletonPath(name)), name); });
}

Skeleton Skeleton::FromFile(const Data& file, std::string_view name) {
    file.AllowOnly({"figure", "use", "blend", "bones", "skins", "clips"});
    Skeleton skeleton;
    skeleton.name = name;
    ReadBones(file, skeleton);
    ReadSkins(file, skeleton);
    ReadClips(file, skeleton);
    skeleton.bounds = MeasureBounds(skeleton);
    return skeleton;
}

const Clip* Skeleton::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::optional<size_t> Skeleton::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

std::optional<SkinMask> Skeleton::FindSkin(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName);
    if (found == skins.end()) return std::nullopt;
    // A skin's place in the list is its bit: "skin-base" comes first and is 1, the second skin is
    // 2, the third 4.
    return SkinMask{1} << (found - skins.begin());
}

const std::vector<Picture>& Skeleton::PicturesOf(std::string_view variant) const {
    if (variant.empty()) return pictures;
    return GetContent().Cached<std::vector<Picture>>(fmt::format("{}@{}", name, variant), [&] {
        std::vector<Picture> varied = pictures;
        for (Picture& picture : varied) picture = picture.Variant(variant);
        return varied;
    });
}

size_t Skeleton::AddPicture(Picture picture) {
    // A picture that is not found gives the end, so the index equals the size and is already right
    // for the one added next.
    const size_t index = std::ranges::find(pictures, picture) - pictures.begin();
    if (index == pictures.size()) pictures.push_back(picture);
    return index;
}

void ReadValue(const Data& data, const Skeleton*& value) {
    value = nullptr;
    if (data.IsNull()) return;
    // Called only for its check, so that an unknown name fails at this node before Load is tried.
    SkeletonFile(data);
    value = &Skeleton::Load(data.AsString());
}

}  // namespace tusk
