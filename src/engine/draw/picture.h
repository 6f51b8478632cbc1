/// A drawing in an atlas, by the name that docs/art.md gives it. A plain value, valid for as long as
/// the Content; the default one is none. Knowing its size does not load its atlas.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace tusk {

class Data;
struct AtlasRegion;

class Picture {
public:
    Picture() = default;

    /// None when there is no such picture. The game names its pictures in content and not in code, so
    /// that the content check sees them.
    static Picture Find(std::string_view name);

    explicit operator bool() const { return region != nullptr; }
    bool operator==(const Picture&) const = default;

    std::string_view Name() const;

    /// Its frame in pixels, with its pivot at zero.
    Rect Frame() const;
    Vec2 Size() const { return Frame().Size(); }

    const AtlasRegion& Region() const { return *region; }

private:
    explicit Picture(const AtlasRegion* region) : region(region) {}

    const AtlasRegion* region = nullptr;
};

void ReadValue(const Data& data, Picture& value);

}  // namespace tusk
