/// What the bake made of one folder of content/art. The Content owns it.
///
/// `<folder>.pages` holds a zstd frame of premultiplied ARGB for each page. `<folder>.index` is text:
///
///     page WIDTH HEIGHT OFFSET BYTES
///     picture NAME PAGE X Y WIDTH HEIGHT FRAME(4) INK(4) SLICE(4) SOLID_ROWS(2)
///     limb FIGURE NAME X Y [PARENT]
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include "engine/draw/picture.h"

namespace tusk {

/// Premultiplied ARGB, with the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels{};
};

/// The pixels of one texture, which stay on disk until they are drawn.
struct AtlasPage {
    /// Unpacks it from the top down, in bands whose height is a multiple of 4. Fresh memory for a whole
    /// page would cost more than the unpacking does.
    void Read(const std::function<void(const Bitmap& band, int top)>& take) const;

    std::string file;
    int width = 0;
    int height = 0;
    std::int64_t offset = 0;
    std::int64_t bytes = 0;
};

/// One picture. Its lengths are pixels of art from its pivot.
struct AtlasRegion {
    bool IsSliced() const { return borderMin != Vec2{} || borderMax != Vec2{}; }

    /// Cuts it out of its page.
    Bitmap Load() const;

    std::string name;
    const AtlasPage* page = nullptr;
    Rect frame;
    Rect ink;          ///< What is left of the frame once the clear margins are trimmed.
    Rect solid;        ///< A band across the ink that hides whatever is behind it; often empty.
    Vec2 borderMin{};  ///< Left and bottom.
    Vec2 borderMax{};  ///< Right and top.
    Vec2 texelsPerPixel{};
    Affine toPage;  ///< To the page's coordinates, which run from 0 to 1 from its top left.
};

class Atlas {
public:
    /// The atlas that a picture or figure of this name would be in; empty when there is no such folder.
    static const Atlas& Holding(std::string_view name);

    std::map<std::string, AtlasRegion, std::less<>> regions;
    std::map<std::string, FigureSheet, std::less<>> figures;

private:
    explicit Atlas(const std::string& path);

    std::deque<AtlasPage> pages;
};

}  // namespace tusk
