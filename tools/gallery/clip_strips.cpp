/*
 * Draws skeletons as strips of still pictures: ten moments of each clip in one row, and the skins
 * side by side where there are several. For each picture a fresh Strip sets up a world of its own,
 * figures are added and posed cell by cell, and only then are they scaled, because one scale has
 * to suit every pose. A single headless window renders the strips and saves each as a PNG in its
 * skeleton's folder.
 */
#include "clip_strips.h"

#include <fmt/format.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/content/content.h"
#include "engine/draw/text.h"
#include "engine/draw/view.h"
#include "engine/window/window.h"

namespace tusk {
namespace {

constexpr int kFrames = 10;
constexpr Vec2 kCell{250, 260};
constexpr float kCaptionHeight = 30;

/// A row of cells on a field whose unit is one pixel.
class Strip {
public:
    Strip(Content& content, std::string_view skeletonName)
        : world(content), skeleton(Skeleton::Load(skeletonName)) {
        Camera& camera = world.CreateObject("camera").Add<Camera>();
        camera.height = kCell.y;
        camera.pixelsPerUnit = 1;
        camera.background = Color::FromHex(0xc9bd93ff);
    }

    /// Adds a figure at rest, for the next cell.
    SkeletonAnimation& Add(const std::string& caption, const std::string& variant = {}) {
        Object& label = world.CreateObject("caption");
        // The count before this figure joins is the index of its cell. The caption is centred at y
        // = (30 - 260) / 2 = -115, the middle of the band from -130 to -100 that Arrange keeps
        // free of figures.
        label.position = {CellX(figures.size()), (kCaptionHeight - kCell.y) / 2};
        Text& text = label.Add<Text>();
        text.text = caption;
        text.size = 22;

        SkeletonAnimation& figure = world.CreateObject("figure").Add<SkeletonAnimation>();
        figure.SetSkeleton(skeleton, variant);
        figures.push_back(&figure);
        return figure;
    }

    /// Puts the posed figures in their cells at one scale. Few poses are as wide as all of them
    /// together, so the cells overlap a little.
    void Arrange() {
        // Starting from a small rectangle instead of an empty one keeps the size above zero for
        // the division below.
        Rect bounds{{-1, -1}, {1, 1}};
        for (const SkeletonAnimation* figure : figures)
            bounds = figure->CurrentPose().Bounds(skeleton, bounds);
        const Vec2 fit = Vec2{kCell.x * 1.15f, kCell.y - kCaptionHeight} / bounds.Size();
        for (size_t cell = 0; cell < figures.size(); ++cell) {
            Object& object = figures[cell]->GetObject();
            // The smaller ratio wins, so that nothing is stretched: bounds of 400 by 460 give
            // 287.5 / 400 = 0.72 and 230 / 460 = 0.5, hence 0.5.
            object.scale = Vec2(std::min(fit.x, fit.y));
            // What goes to the cell's middle is the centre of the shared bounds, not of each pose,
            // so movement from frame to frame stays visible.
            object.position = Vec2{CellX(cell), kCaptionHeight / 2} - bounds.Centre() * object.scale;
        }
    }

    World world;
    const Skeleton& skeleton;

private:
    static float CellX(size_t cell) { return (static_cast<float>(cell) + 0.5f - kFrames / 2.f) * kCell.x; }

    std::vector<SkeletonAnimation*> figures;
};

struct Frame {
    float time;
    std::string event{};
};

/// Evenly spaced, except that the frame nearest to each event moves on to it.
std::vector<Frame> FramesOf(const Clip& clip) {
    const float spacing = clip.length / kFrames;
    std::vector<Frame> frames;
    for (int index = 0; index < kFrames; ++index) frames.push_back({static_cast<float>(index) * spacing});
    // With a length of 2 the spacing is 0.2: an event at 0.45 takes over frame 2, and one at 2
    // would round to 10, so it is held to frame 9. When two events land on one frame, the later in
    // the list stays.
    for (const auto& [time, name] : clip.events)
        frames[std::min(RoundToInt(time / spacing), kFrames - 1)] = {time, name};
    return frames;
}

void ShowClip(Strip& strip, const Clip& clip) {
    for (const auto& [time, event] : FramesOf(clip)) {
        const std::string moment = fmt::format("{:.2f} <color=#ffd95eff>{}</color>", time, event);
        SkeletonAnimation& figure = strip.Add(time == 0 ? strip.skeleton.name + " " + clip.name : moment);
        figure.Play(clip.name, false);
        figure.Advance(time);
    }
}

void ShowSkins(Strip& strip) {
    for (const std::string variant : {"", "enemy"}) {
        for (const std::string_view skin : strip.skeleton.skins)
            strip.Add(fmt::format("{} {}", variant, skin), variant).SetSkins({&skin, 1});
    }
}

/// Every skeleton but the shared files that others borrow from.
std::vector<std::string> AllSkeletons(const Content& content) {
    std::vector<std::string> names;
    for (const std::string& path : content.List("skeletons", ".yaml")) {
        // Cuts only the first folder, so that the test below still sees "shared/" in front.
        const std::string name = path.substr(path.find('/') + 1);
        if (!name.starts_with("shared/")) names.push_back(name);
    }
    return names;
}

// The caller uses the reference after this function's world is gone, so it counts on the skeleton
// outliving that world.
const Skeleton& LoadSkeleton(Content& content, std::string_view name) {
    const World world(content);
    return Skeleton::Load(name);
}

}  // namespace

void WriteClipStrips(Content& content, const std::filesystem::path& folder,
                     std::span<const std::string> names) {
    Window window({.title = "Gallery", .size = {kCell.x * kFrames, kCell.y}, .headless = true});
    for (const std::string& name :
         names.empty() ? AllSkeletons(content) : std::vector(names.begin(), names.end())) {
        const auto write = [&](const std::string& file, auto&& show) {
            Strip strip(content, name);
            window.PumpEvents(strip.world);
            show(strip);
            strip.Arrange();
            window.SaveShot(strip.world, folder / name / (file + ".png"));
        };
        const Skeleton& skeleton = LoadSkeleton(content, name);
        std::filesystem::create_directories(folder / name);
        for (const Clip& clip : skeleton.clips)
            write(clip.name, [&](Strip& strip) { ShowClip(strip, clip); });
        if (skeleton.skins.size() > 1) write("skins", ShowSkins);
    }
}

}  // namespace tusk
