/*
 * Parses the text index of a baked folder into pages, regions and figures, and leaves pixels on
 * disk until a region is loaded. Atlas::Holding takes the folder from a name and has the Content
 * keep the Atlas that is built for it. Each region points into that atlas's pages, so a page's
 * line has to come before the pictures on it. Load turns toPage back into texels and gathers its
 * rows from the bands that Read unpacks.
 */
#include "engine/draw/atlas.h"

#include <zstd.h>

#include <fstream>
#include <sstream>

#include "engine/content/content.h"

namespace tusk {
namespace {

std::istream& operator>>(std::istream& in, Vec2& point) {
    return in >> point.x >> point.y;
}

std::istream& operator>>(std::istream& in, Rect& rect) {
    return in >> rect.min >> rect.max;
}

AtlasRegion ReadRegion(std::istream& in, const std::deque<AtlasPage>& pages) {
    AtlasRegion region;
    size_t page = 0;
    Vec2 corner{}, texels{};
    float solidTop = 0, solidBottom = 0;
    in >> region.name >> page >> corner >> texels >> region.frame >> region.ink;
    in >> region.borderMin.x >> region.borderMax.y >> region.borderMax.x >> region.borderMin.y;
    in >> solidTop >> solidBottom;

    const Rect& ink = region.ink;
    region.page = &pages.at(page);
    region.texelsPerPixel = texels / ink.Size();
    const Vec2 pageSize{region.page->width, region.page->height};
    // Moves the ink's top left to the origin, then flips y and scales to parts of the page. With
    // its corner at (64, 32) on a page of 1024 by 512, that point lands on (0.0625, 0.0625).
    region.toPage = Affine::From(corner / pageSize, 0, region.texelsPerPixel * Vec2{1, -1} / pageSize) *
                    Affine::From({-ink.min.x, -ink.max.y});

    // Filtering mixes a row with its neighbours, so the band keeps clear of those that are not solid.
    constexpr float kReach = 4;
    if (solidTop > 0) solidTop += kReach;
    if (solidBottom < texels.y) solidBottom -= kReach;
    // Solid rows count down from the ink's top while y runs up. Of 100 rows, 10 to 60 shrink to 14
    // to 56, which is 0.44 to 0.86 of the height from the bottom. Rows 0 to 0 leave min.y above
    // max.y, so no band.
    region.solid = {{ink.min.x, Lerp(ink.min.y, ink.max.y, 1 - solidBottom / texels.y)},
                    {ink.max.x, Lerp(ink.max.y, ink.min.y, solidTop / texels.y)}};
    return region;
}

}  // namespace

void AtlasPage::Read(const std::function<void(const Bitmap& band, int top)>& take) const {
    std::string packed(bytes, '\0');
    std::ifstream(file, std::ios::binary).seekg(offset).read(packed.data(), bytes);
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};

    constexpr int kBandHeight = 32;
    Bitmap band{width};
    for (int top = 0; top < height; top += kBandHeight) {
        band.height = std::min(kBandHeight, height - top);
        band.pixels.resize(static_cast<size_t>(width) * band.height);
        ZSTD_outBuffer out{band.pixels.data(), band.pixels.size() * sizeof(std::uint32_t), 0};
        // All the input is there from the start, so a band that comes out short means damage. A
        // missing file leaves zeros in `packed`, which are no zstd frame, and ends here too.
        if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &out, &in)) || out.pos < out.size) {
            throw ContentError(file, "is missing or damaged");
        }
        take(band, top);
    }
}

Bitmap AtlasRegion::Load() const {
    const Vec2 corner = (toPage * Vec2{ink.min.x, ink.max.y}) * Vec2{page->width, page->height};
    const int left = RoundToInt(corner.x), top = RoundToInt(corner.y);
    const Vec2 size = ink.Size() * texelsPerPixel;
    Bitmap part{RoundToInt(size.x), RoundToInt(size.y)};
    page->Read([&](const Bitmap& band, int bandTop) {
        // A picture of 30 rows from row 40 takes 40 to 63 from the second band and 64 to 69 from
        // the third.
        for (int y = std::max(top, bandTop); y < std::min(top + part.height, bandTop + band.height); ++y) {
            const auto row = band.pixels.begin() + std::ptrdiff_t{y - bandTop} * band.width + left;
            part.pixels.insert(part.pixels.end(), row, row + part.width);
        }
    });
    return part;
}

const Atlas& Atlas::Holding(std::string_view name) {
    const std::string_view folder = name.substr(0, name.find('/'));
    Content& content = GetContent();
    return content.Cached<Atlas>(folder,
                                 [&] { return Atlas(content.bakedFolder + "/" + std::string(folder)); });
}

Atlas::Atlas(const std::string& path) {
    std::ifstream index(path + ".index");
    for (std::string line, kind; std::getline(index, line);) {
        std::istringstream words(line);
        words >> kind;
        if (kind == "page") {
            // A deque keeps its elements in place as it grows at the end, so the regions' page
            // pointers hold.
            AtlasPage& page = pages.emplace_back(AtlasPage{path + ".pages"});
            words >> page.width >> page.height >> page.offset >> page.bytes;
        } else if (kind == "picture") {
            const AtlasRegion region = ReadRegion(words, pages);
            regions.emplace(region.name, region);
        } else if (std::string figure; kind == "limb" && words >> figure) {
            FigureSheet::Limb& limb = figures[figure].limbs.emplace_back();
            words >> limb.name >> limb.pivot >> limb.parent;
        }
    }
}

}  // namespace tusk
