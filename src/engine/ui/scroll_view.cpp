/*
 * Scrolls by changing the position of the content within its parent, which serves as the window.
 * Drags move it directly, while wheel steps, page turns and programmed jumps go through HeadFor,
 * which either places it at once or sets a destination. OnLateFrame then does one of three things:
 * it measures the speed of a drag, glides to a destination or page, or coasts on the speed that is
 * left. Range gives the limits for nearly all of these, and is worked out anew from the current
 * layout each time.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/draw/view.h"
#include "engine/ui/layout.h"

namespace tusk {

TUSK_COMPONENT(ScrollView);

namespace {

// What is kept of a speed, or closed of a gap, in one frame.
constexpr float kCoastKeep = 0.955f;
constexpr float kOvershootKeep = 0.6f;
constexpr float kGlideRate = 0.2f;
constexpr float kSpeedBlend = 0.4f;

// Below these the motion is ended outright, as shrinking by a fraction each frame would never
// quite reach zero.
constexpr float kRestSpeed = 8;
constexpr float kRestGap = 0.5f;
constexpr float kMaxStretch = 260;

// A drag turns the page if it goes this far or ends this fast.
constexpr float kSwipeDistance = 120;
constexpr float kSwipeSpeed = 500;

/// How far the content follows a pull beyond its end: ever less, like a rubber band.
Vec2 Stretched(Vec2 pull) {
    // A small pull moves the content by about half. A pull of 520 gives 130, and no pull gets it
    // beyond kMaxStretch.
    return pull * kMaxStretch / (2 * kMaxStretch + Length(pull));
}

/// Resting places are worked out from where the content is now. Without its rounding errors, the
/// answer is the same from anywhere, and content at rest is truly still.
Vec2 Steadied(Vec2 position) {
    // Rounds to the nearest 1/64 of a unit.
    constexpr float kGrain = 64;
    return Vec2{std::round(position.x * kGrain), std::round(position.y * kGrain)} / kGrain;
}

/// An object's rectangle in the coordinates of one of its ancestors.
Rect RectWithin(const Object& object, const Object& ancestor) {
    Affine transform;
    for (const Object* step = &object; step && step != &ancestor; step = step->Parent()) {
        // Each parent's transform goes on the left, so the result leads from the object out to the
        // ancestor, whose own transform is left out.
        transform = step->LocalTransform() * transform;
    }
    return transform.Bounds(object.LocalRect());
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("horizontal", horizontal)("vertical", vertical)("edges", edges);
    fields("inertia", inertia)("paging", paging)("wheelStep", wheelStep);
}

void ScrollView::ScrollTo(const Object& object, bool animated) {
    // Positions are measured from the children's current rectangles, so a pending layout has to be
    // settled first.
    RefreshLayout();
    if (paging) {
        const std::vector<Object*> pages = Pages();
        // The object may sit deep inside a page; the page that holds it is what gets centred.
        const auto holder = std::ranges::find_if(pages, [&](Object* each) { return object.IsWithin(*each); });
        if (holder != pages.end()) return GoToPage(static_cast<int>(holder - pages.begin()), animated);
    }
    HeadFor(Centring(object), animated);
}

Vec2 ScrollView::Progress() const {
    const Rect range = Range();
    // The content moves left and up as the view moves on, so x is measured from the range's
    // maximum and y from its minimum. With x running from -300 to 0, a position of -75 is a
    // quarter of the way.
    const Vec2 travelled{range.max.x - content->position.x, content->position.y - range.min.y};
    const auto part = [&](int axis) {
        // Content that cannot scroll along an axis reports 0 there, which also avoids dividing by
        // zero.
        return range.Size()[axis] > 0 ? Clamp01(travelled[axis] / range.Size()[axis]) : 0;
    };
    return {part(0), part(1)};
}

void ScrollView::SetProgress(Vec2 progress) {
    RefreshLayout();
    const Rect range = Range();
    // The reverse of Progress, with x flipped for the same reason.
    HeadFor(range.min + range.Size() * Vec2{1 - progress.x, progress.y}, false);
}

void ScrollView::GoToPage(int index, bool animated) {
    RefreshLayout();
    const std::vector<Object*> pages = Pages();
    if (pages.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    HeadFor(Centring(*pages[index]), animated);
    // The new index is stored before the signal goes out, so a listener that asks for Page gets
    // the new one. Going to the current page emits nothing.
    if (std::exchange(page, index) != index) onPageChanged.Emit(index);
}

void ScrollView::StopMovement() {
    velocity = {};
    destination.reset();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // The longer side of the travel decides, and an exact diagonal counts as vertical.
    if (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical) return true;
    // A slanting drag is still this view's, unless one around it runs that way.
    const Object* parent = GetObject().Parent();
    const ScrollView* outer = parent ? parent->GetInParents<ScrollView>() : nullptr;
    // The climb reaches this view before the outer one, so with equal axes the inner view wins.
    // With different axes it declines, and the outer view gets its turn.
    return !outer || outer->Axes() == Axes();
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    StopMovement();
    dragging = true;
    // lastPosition is reset as well, so that the first speed measured belongs to this drag alone.
    dragStart = lastPosition = content->position;
    dragTravel = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Pixels become units of the content's parent, and travel across a locked axis is dropped.
    dragTravel += ToScreen(*content->Parent()).Inverse().Vector(event.delta) * Axes();
    const Vec2 wanted = dragStart + dragTravel;
    const Vec2 allowed = edges == ScrollEdges::Free ? wanted : Range().Nearest(wanted);
    // The stretch is worked out from the raw travel since the start. Adding to the stretched
    // position instead would compound it, and the content would not return along the same path.
    content->position = edges == ScrollEdges::Elastic ? allowed + Stretched(wanted - allowed) : allowed;
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    dragging = false;
    if (!inertia || event.cancelled) velocity = {};
    // Comes after the speed was cleared, because the speed helps to decide whether the page turns.
    if (paging) TurnPageAfterDrag();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (dragging) return;
    // A plain wheel also drives a view that only runs sideways.
    const Vec2 notches = vertical ? event.wheel : Vec2{event.wheel.x - event.wheel.y, 0};
    // Counting from a pending destination lets quick notches add up: two of them go 280 units by
    // default, even if the first glide has barely begun.
    if (!paging) return HeadFor(destination.value_or(content->position) - notches * wheelStep, true);
    const float onwards = vertical ? -notches.y : notches.x;
    // However large the turn, one wheel event moves by one page.
    if (onwards != 0) GoToPage(page + (onwards > 0 ? 1 : -1));
}

void ScrollView::OnLateFrame() {
    if (dragging) {
        // Blending evens out jerky input, while a finger that rests before letting go brings the
        // speed down towards zero.
        velocity = Lerp(velocity, (content->position - lastPosition) / Clock::kStep, kSpeedBlend);
    } else if (paging || destination) {
        Glide();
    } else {
        Coast();
    }
    // Compares with the end of the previous late frame, so moves made by drags or by other code
    // are noticed too. It must follow the speed measurement, which needs the old position.
    if (std::exchange(lastPosition, content->position) != content->position) onScrolled.Emit();
}

void ScrollView::Glide() {
    if (paging) {
        // Asked afresh each frame, so that the page stays put when the window changes shape.
        const std::vector<Object*> pages = Pages();
        if (pages.empty()) return;
        // If pages were removed, the last one left stands in for an index that is now too high.
        destination = Range().Nearest(Centring(*pages[std::min<size_t>(page, pages.size() - 1)]));
    }
    // Closes a fifth of the gap each frame: 100 units away, then 80, then 64.
    content->position = Lerp(content->position, *destination, kGlideRate);
    // Lands exactly on the spot and clears the destination, which ends the glide unless the view
    // is paging.
    if (Distance(content->position, *destination) < kRestGap) HeadFor(*destination, false);
}

void ScrollView::Coast() {
    // A finger on the list catches it.
    const Object* pressed = Use<PointerRouter>().JustPressed();
    if ((pressed && pressed->IsWithin(GetObject())) || Length(velocity) < kRestSpeed) velocity = {};
    Vec2& position = content->position;
    position += velocity * Clock::kStep;
    velocity *= kCoastKeep;
    if (edges == ScrollEdges::Free) return;

    const Vec2 allowed = Range().Nearest(position);
    for (const int axis : {0, 1}) {
        const float gap = allowed[axis] - position[axis];
        if (gap == 0) continue;
        const bool springs = edges == ScrollEdges::Elastic && std::abs(gap) > kRestGap;
        // Elastic content closes a fifth of its overshoot per frame while its speed drops faster
        // than usual. Clamped content, or a gap of half a unit or less, goes straight to the edge
        // and stops.
        position[axis] = springs ? position[axis] + gap * kGlideRate : allowed[axis];
        velocity[axis] *= springs ? kOvershootKeep : 0;
    }
}

void ScrollView::TurnPageAfterDrag() {
    const std::vector<Object*> pages = Pages();
    // With no pages this yields index 0, and GoToPage then returns without doing anything.
    const auto closest = std::ranges::min_element(
        pages, {}, [this](Object* each) { return Distance(Centring(*each), content->position); });
    const int nearest = static_cast<int>(closest - pages.begin());
    // A drag that already brought another page closest goes to that one, and the swipe test is
    // skipped.
    if (nearest != page) return GoToPage(nearest);

    const Vec2 onwards = horizontal ? Vec2{-1, 0} : Vec2{0, 1};
    // Distance and speed add up, so half of each is enough: 60 units of travel at 250 units a
    // second make exactly 1. The dot product makes a push towards the next page positive.
    const float push = Dot(dragTravel / kSwipeDistance + velocity / kSwipeSpeed, onwards);
    // The comparisons add 1, 0 or -1, and GoToPage keeps the result within the pages.
    GoToPage(page + (push >= 1) - (push <= -1));
}

void ScrollView::HeadFor(Vec2 position, bool animated) {
    // This resets the destination, so the position is taken by value: Glide passes in the
    // destination itself.
    StopMovement();
    // A locked axis keeps the content's present coordinate, whatever the caller asked for.
    position = position * Axes() + content->position * (1.f - Axes());
    if (edges != ScrollEdges::Free) position = Range().Nearest(position);
    if (animated) {
        destination = position;
    } else {
        content->position = position;
    }
}

void ScrollView::RefreshLayout() const {
    if (Layout* layout = content->Get<Layout>()) layout->Refresh();
}

Rect ScrollView::Range() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect rect = RectWithin(*content, *content->Parent());
    const Vec2 slack = view.Size() - rect.Size();
    // The content's position at which its minimum corner meets the window's.
    const Vec2 cornersMeet = content->position + view.min - rect.min;
    Rect range{content->position, content->position};
    for (const int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        const bool fits = slack[axis] >= 0;
        // A window of 400 and content of 1000 have a slack of -600, so the content may rest from
        // 600 below the meeting point up to it. Content that fits has a single resting place: a
        // slack of 100 with a pivot of 1 puts it against the far side.
        range.min[axis] = cornersMeet[axis] + slack[axis] * (fits ? content->pivot[axis] : 1);
        range.max[axis] = fits ? range.min[axis] : cornersMeet[axis];
    }
    return {Steadied(range.min), Steadied(range.max)};
}

Vec2 ScrollView::Centring(const Object& object) const {
    const Object& view = *content->Parent();
    // Moving the content moves the object equally, so the gap between the two centres is the
    // distance to travel. The result is not limited to the range here; callers do that.
    const Vec2 offset = view.LocalRect().Centre() - RectWithin(object, view).Centre();
    return Steadied(content->position + offset * Axes());
}

std::vector<Object*> ScrollView::Pages() const {
    std::vector<Object*> pages;
    for (const auto& child : content->Children()) {
        // Children that are switched off or doomed are skipped, so page indices count only those
        // that remain.
        if (child->IsActiveSelf() && !child->IsDoomed()) pages.push_back(child.get());
    }
    return pages;
}

void ScrollIntoView(const Object& object) {
    // Goes from the innermost view outwards. Each one scrolls at once, so the next measures the
    // object where it has already been moved to.
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        ScrollView* view = ancestor->Get<ScrollView>();
        if (!view || !view->IsRunning() || !object.IsWithin(*view->content)) continue;
        const Object& window = *view->content->Parent();
        const Rect rect = RectWithin(object, window);
        // The intersection equals the rectangle only when the object is wholly in view, and then
        // nothing scrolls.
        if (window.LocalRect().Intersection(rect) != rect) view->ScrollTo(object);
    }
}

}  // namespace tusk
