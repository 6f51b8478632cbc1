/*
 * Works out where objects land on the screen, by one of two routes. Under a canvas, units are
 * scaled about the middle of the display; elsewhere the camera puts its object's position in the
 * middle and adds any shake. Canvases and cameras enrol in rosters when enabled, and the free
 * ToScreen picks the route for an object.
 */
#include "engine/draw/view.h"

#include <bit>

#include "engine/content/fields.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/draw/roster.h"

namespace tusk {
namespace {

constexpr Vec2 kLeastCanvas{1920, 1080};
constexpr float kJoltsPerSecond = 14;

/// Backdrops run on sideways, but have little to spare above and below.
constexpr Vec2 kShakeReach{1, 0.5f};

float PixelsPerCanvasUnit() {
    const Vec2 ratio = Use<Display>().size / kLeastCanvas;
    // The smaller ratio, so that both least sides fit. At 1024 x 768 the ratios are 0.53 and 0.71;
    // taking 0.53 makes the canvas 1920 x 1440 units.
    return std::min(ratio.x, ratio.y);
}

/// The sibling indexes from the root down, which compare as the objects are drawn.
std::vector<size_t> PlaceInScene(const Object& object) {
    // A parent's list is the start of its child's, so {0, 2} comes before {0, 2, 1}, and that
    // before {0, 3}.
    std::vector<size_t> place = object.Parent() ? PlaceInScene(*object.Parent()) : std::vector<size_t>{};
    place.push_back(object.SiblingIndex());
    return place;
}

}  // namespace

TUSK_COMPONENT(Canvas);
TUSK_COMPONENT(Camera);
TUSK_COMPONENT(SortingGroup);

void Canvas::Describe(Fields& fields) {
    fields("order", order);
}

Affine Canvas::ToScreen() {
    return Affine::From(Use<Display>().size / 2.f, 0, Vec2(PixelsPerCanvasUnit()));
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases = Use<Roster<Canvas>>().Running();
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
        return a->order != b->order ? a->order < b->order
                                    : PlaceInScene(a->GetObject()) < PlaceInScene(b->GetObject());
    });
    return canvases;
}

void Canvas::OnEnable() {
    Use<Roster<Canvas>>().Enrol(*this);
    FitScreen();
}

void Canvas::FitScreen() {
    const Object* parent = GetObject().Parent();
    // Asked of the parent, so that the object's own canvas does not count. A nested canvas keeps
    // the size it was given.
    if (!parent || !parent->GetInParents<Canvas>())
        GetObject().SetSize(Use<Display>().size / PixelsPerCanvasUnit());
}

void Camera::Describe(Fields& fields) {
    fields("height", height)("pixelsPerUnit", pixelsPerUnit)("background", background);
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = Use<Roster<Camera>>().Running();
    // With several running, the last in the roster wins.
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::ArtPixel() {
    const Camera* camera = Main();
    return 1 / (camera ? camera->pixelsPerUnit : kUsualPixelsPerUnit);
}

Affine Camera::ToScreen() const {
    const Vec2 screen = Use<Display>().size;
    const float scale = screen.y / height;
    // The camera's position, shake included, lands on the middle of the screen. A height of 40 on
    // a screen 1080 pixels high gives 27 pixels a unit.
    return Affine::From(screen / 2.f - (GetObject().WorldPosition() + ShakeOffset()) * scale, 0, Vec2(scale));
}

Rect Camera::VisibleRect() const {
    const Vec2 screen = Use<Display>().size;
    return Rect::Around(GetObject().WorldPosition(), {height * screen.x / screen.y, height});
}

void Camera::Shake(float strength, float seconds) {
    // The start time is also the seed for ShakeOffset, and a new shake replaces one still running.
    shakeStart = Time().now;
    shakeStrength = strength;
    shakeSeconds = seconds;
}

void Camera::OnEnable() {
    Use<Roster<Camera>>().Enrol(*this);
}

/// Swings to and fro through the resting point, each time roughly back the way it came.
Vec2 Camera::ShakeOffset() const {
    const auto elapsed = static_cast<float>(Time().now - shakeStart);
    // This also returns for a shake of 0 seconds, before the division by shakeSeconds below.
    if (elapsed >= shakeSeconds) return {};
    const float jolts = elapsed * kJoltsPerSecond;
    // Seeded afresh on each call, so the whole path is replayed from the start and two calls at
    // the same moment agree, with no state kept between frames.
    Random random(std::bit_cast<std::uint64_t>(shakeStart));
    float angle = random.Float(0, 360);
    // One turn for each whole jolt so far. The sine below is zero at whole jolts, so the angle
    // changes while the picture is at rest and nothing jumps.
    for (int jolt = 0; jolt < static_cast<int>(jolts); ++jolt) angle += random.Float(-50, 50);
    const float left = 1 - elapsed / shakeSeconds;
    // The sine changes sign from jolt to jolt, which sends the picture back. The square of the
    // time left fades it: halfway through, a quarter of the strength remains.
    return Direction(angle) * kShakeReach * (std::sin(jolts * kPi) * shakeStrength * left * left);
}

void SortingGroup::Describe(Fields& fields) {
    fields("order", order);
}

Affine ToScreen(const Object& object) {
    if (object.GetInParents<Canvas>()) return Canvas::ToScreen() * object.WorldTransform();
    const Camera* camera = Camera::Main();
    // Without a camera, world coordinates serve as pixels.
    return camera ? camera->ToScreen() * object.WorldTransform() : object.WorldTransform();
}

}  // namespace tusk
