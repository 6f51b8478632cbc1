/// The steps that turn a skeleton's file into a Skeleton, in this order. A mistake throws a
/// ContentError.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/content/data.h"

namespace tusk {

void ReadBones(const Data& file, Skeleton& skeleton);
void ReadSkins(const Data& file, Skeleton& skeleton);
void ReadClips(const Data& file, Skeleton& skeleton);

std::string SkeletonPath(std::string_view name);

/// The file of the skeleton that a node names.
const Data& SkeletonFile(const Data& name);

/// The bone that a node names.
size_t BoneNamed(const Data& name, const Skeleton& skeleton);

/// The place in Skeleton::pictures of the picture that a node names, which may be "none".
size_t PictureNamed(const Data& name, Skeleton& skeleton);

/// No honest chain of `use`, `like` or `follow` is this long, so one that is goes round in a circle.
inline constexpr int kLongestBorrowing = 16;

}  // namespace tusk
