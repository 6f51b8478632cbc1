/// bake ART_FOLDER OUTPUT FILE...
///
/// Bakes the SVG files into one atlas: OUTPUT.index and OUTPUT.pages, as engine/draw/atlas.h
/// describes them.
#include <fmt/format.h>

#include <future>
#include <thread>

#include "files.h"
#include "pack.h"

namespace tusk::bake {
namespace {

/// Puts the file's name before any error in the work on it.
template <class Work>
auto InFile(const std::string& file, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // Any standard exception leaves as a runtime_error, with its message kept after the file's
        // name.
        throw std::runtime_error(fmt::format("content/art/{}: {}", file, error.what()));
    }
}

// Rasterises every edition of every drawing on all processors. Results are gathered in the order
// of the jobs, not of their completion, so the thread timing does not affect the order of the
// sprites.
std::vector<Sprite> RasteriseAll(const std::vector<Drawing>& drawings) {
    std::vector<std::packaged_task<std::vector<Sprite>()>> jobs;
    for (const Drawing& drawing : drawings) {
        for (const Edition& edition : drawing.editions) {
            // The references point into `drawings`, which outlives the jobs, as all workers are
            // joined before this function returns.
            jobs.emplace_back(
                [&] { return InFile(drawing.name + ".svg", [&] { return Rasterise(drawing, edition); }); });
        }
    }
    // Each worker claims an index in one atomic step, so no job runs twice. `jobs` must not grow
    // once the workers have started.
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            for (size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::vector<Sprite> sprites;
    // A packaged task stores its exception, and get() throws it here on the calling thread. With
    // several failures, the first in job order is reported.
    for (auto& job : jobs) std::ranges::move(job.get_future().get(), std::back_inserter(sprites));
    return sprites;
}

/// From the file's coordinates to the game's: about an origin, with y running up.
std::string PointText(Vec2 point, Vec2 origin) {
    // With the origin at (20, 50), the point (30, 10) becomes "10 40".
    return fmt::format("{} {}", point.x - origin.x, origin.y - point.y);
}

// The flip turns the file's largest y into the lower edge, so the corners are paired anew to keep
// the minimum first. A box from (0, 0) to (10, 20) about (5, 20) gives "-5 0 5 20".
std::string RectText(const Rect& rect, Vec2 origin) {
    return PointText({rect.min.x, rect.max.y}, origin) + " " + PointText({rect.max.x, rect.min.y}, origin);
}

/// The longest run of rows without any transparency, as its first row and the one after its last.
std::array<int, 2> SolidRows(const Sprite& sprite) {
    // If only rows 2, 3 and 4 are solid, the result is {2, 5}; with no solid row it stays {0, 0}.
    // Of two equal runs the first wins.
    std::array<int, 2> longest{};
    for (int y = 0, start = 0; y < sprite.shape.height; ++y) {
        const auto row =
            std::span(sprite.pixels).subspan(static_cast<size_t>(y) * sprite.shape.width, sprite.shape.width);
        // Alpha is the top byte, so a pixel below 0xff000000 is not fully opaque. One such pixel
        // moves the start past this row.
        if (std::ranges::min(row) < 0xff000000) start = y + 1;
        if (y + 1 - start > longest[1] - longest[0]) longest = {start, y + 1};
    }
    return longest;
}

std::string PictureLine(const Sprite& sprite, const Spot& spot) {
    const auto& [frame, ink, width, height] = sprite.shape;
    return fmt::format("picture {} {} {} {} {} {} {} {} {} {}\n", sprite.name, spot.page, spot.x, spot.y,
                       width, height, RectText(frame, sprite.pivot), RectText(ink, sprite.pivot),
                       fmt::join(sprite.slice, " "), fmt::join(SolidRows(sprite), " "));
}

std::string LimbLines(const Drawing& figure, const std::vector<Sprite>& sprites) {
    std::string lines;
    for (const Part& part : figure.parts) {
        // The name has no edition suffix, so limbs are placed by the plain edition's pivot,
        // measured from the feet. Call this only for a drawing that has feet.
        const Sprite& sprite = *std::ranges::find(sprites, figure.name + "/" + part.id, &Sprite::name);
        lines += fmt::format("limb {} {} {} {}\n", figure.name, part.id,
                             PointText(sprite.pivot, *figure.feet), part.parent);
    }
    return lines;
}

// Reads all files before it rasterises any, and writes only when everything is packed and
// compressed, so a mistake in a drawing leaves the old output in place.
void Bake(const std::string& artFolder, const std::string& output, std::span<char*> files) {
    std::vector<Drawing> drawings;
    for (const char* file : files)
        drawings.push_back(InFile(file, [&] { return Drawing::Read(artFolder, file); }));
    const std::vector<Sprite> sprites = RasteriseAll(drawings);
    const Packing packing = Pack(sprites);

    std::string index, pages;
    for (const Page& page : packing.pages) {
        const std::string bytes = Compress(page.pixels);
        // `pages.size()` is taken before the page is appended, which makes it the page's offset:
        // pages of 100 and 80 bytes start at 0 and 100.
        index += fmt::format("page {} {} {} {}\n", page.width, page.height, pages.size(), bytes.size());
        pages += bytes;
    }
    // Spot i belongs to sprite i, so neither list may be reordered after packing.
    for (size_t i = 0; i < sprites.size(); ++i) index += PictureLine(sprites[i], packing.spots[i]);
    for (const Drawing& drawing : drawings) {
        if (drawing.feet) index += LimbLines(drawing, sprites);
    }
    // The pages go first, so that a new index does not appear before the pages it describes.
    WriteFile(output + ".pages", pages);
    WriteFile(output + ".index", index);
    PruneCache();
}

}  // namespace
}  // namespace tusk::bake

int main(int argc, char** argv) {
    try {
        // The program's name, two paths and at least one file make four; the files start at index
        // 3.
        if (argc < 4) throw std::runtime_error("usage: bake ART_FOLDER OUTPUT FILE...");
        tusk::bake::Bake(argv[1], argv[2], std::span(argv, argc).subspan(3));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
