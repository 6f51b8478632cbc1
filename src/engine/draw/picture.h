/// A drawing in an atlas, by the name that docs/art.md gives it. A plain value, valid for as long as
/// the Content; the default one is none. Knowing its size does not load its atlas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    /// Every picture but the variants, by name. Unlike Find, this does not count as using them.
    static std::vector<Picture> All();

    explicit operator bool() const { return region != nullptr; }
    bool operator==(const Picture&) const = default;

    std::string_view Name() const;

    /// The picture baked as `<name>@<variant>`, or this one when there is none.
    Picture Variant(std::string_view variant) const;

    /// Its frame in pixels, with its pivot at zero.
    Rect Frame() const;
    Vec2 Size() const { return Frame().Size(); }

    const AtlasRegion& Region() const { return *region; }

private:
    explicit Picture(const AtlasRegion* region) : region(region) {}

    const AtlasRegion* region = nullptr;
};

/// `~` is none; a name that no picture has is an error.
void ReadValue(const Data& data, Picture& value);

/// How the pictures of a sheet with `data-feet` make up a figure. A limb's picture is `<sheet>/<name>`.
struct FigureSheet {
    struct Limb {
        std::string name;
        std::string parent;  ///< As the sheet wrote it, and empty if it did not.
        Vec2 pivot{};        ///< In pixels from the feet.
    };

    /// None when there is no such figure.
    static const FigureSheet* Find(std::string_view name);

    std::vector<Limb> limbs;  ///< From back to front.
};

}  // namespace tusk
