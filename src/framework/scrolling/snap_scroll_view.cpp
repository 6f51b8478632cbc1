/*
 * Makes scrolled content come to rest on an item. SnappingView measures how far the content moves
 * between frames and how far a drag took it; the views use this to wait until the content is slow
 * and free of the pointer, then stop the scroll view and write the content's position themselves.
 * SnapScrollView brings an item to a marker and reports the focused index, while
 * LeftSnapScrollView puts an item's left edge on the view's. Both keep to limits that must be
 * measured before they move anything.
 */
#include "framework/scrolling/snap_scroll_view.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "foundation/wait_util.h"
#include "framework/math/transform_extension.h"

namespace tusk::framework {

TUSK_COMPONENT(HorizontalSnapScrollView);
TUSK_COMPONENT(VerticalSnapScrollView);
TUSK_COMPONENT(LeftSnapScrollView);

namespace {

constexpr float kReactionsToAnItem = 20;
constexpr float kEndMargin = 20;
constexpr float kLayoutSeconds = 0.03f;

/// The limits cross when the content is shorter than its view.
float Limited(float value, float min, float max) {
    // With crossed limits, where std::clamp is undefined, a value below `min` gives `min` and any
    // other gives `max`.
    return value < min ? min : std::min(value, max);
}

/// The content's position that has the item's left edge on the view's.
float Aligning(const Object& item) {
    return -TransformExtension::BotLeft(item).x;
}

}  // namespace

void SnappingView::OnDragBegin(const PointerEvent& /*event*/) {
    m_IsDraging = true;
    m_BeginDragPosition = Position();
}

// The first of equally near items wins. Without items the result is 0, which is no valid index, so
// callers have to check it with HasItem.
int SnappingView::Nearest(const std::function<float(const Object&)>& distance) const {
    const auto nearest =
        std::ranges::min_element(m_Items, {}, [&](Ref<Object> item) { return distance(*item); });
    return static_cast<int>(nearest - m_Items.begin());
}

// The distance since the last call, so per frame and not per second. A position that was set by
// snapping counts as movement in the next measurement too.
void SnappingView::MeasureVelocity() {
    m_Velocity = Position() - std::exchange(m_PreviousPosition, Position());
}

void SnappingView::MeasureDrag() {
    // The direction is kept with the distance, since a later snap needs to know which way the
    // player was going.
    m_DragDistance = std::abs(m_BeginDragPosition - Position());
    m_DragFromLow = m_BeginDragPosition < Position();
}

void SnapScrollView::Describe(Fields& fields) {
    fields.Optional("m_Items", m_Items)("m_ScrollView", m_ScrollView)("m_ReverseList", m_ReverseList);
    fields("m_PointToCheckDistanceToCenter", m_PointToCheckDistanceToCenter);
    fields("m_SpringThreshold", m_SpringThreshold)("m_TargetPosOffset", m_TargetPosOffset);
    fields("m_MinScrollReaction", m_MinScrollReaction)("m_AutoSetMinScollRection", m_AutoSetMinScollRection);
}

void SnapScrollView::Init(std::vector<Ref<Object>> pItems) {
    m_Items = std::move(pItems);
    Validate();
}

void SnapScrollView::Validate() {
    const float length = ContentLength();
    // The positions at which the content's ends meet the view's, for content anchored in the
    // view's middle. A length of 1000 in a view of 400 with the pivot at 0.5 gives -300 to 300.
    m_ContentAnchoredMin = ViewLength() / 2 - length * (1 - Content().pivot[axis]);
    m_ContentAnchoredMax = length * Content().pivot[axis] - ViewLength() / 2;
    m_MinScrollReaction = std::max(m_MinScrollReaction, kLeastReaction);
}

void SnapScrollView::SetFocusedIndex(int pIndex) {
    // Indices beyond either end are ignored here, so FocusNeighbour may step past the last item
    // without a check. Listeners hear of real changes only.
    if (pIndex == m_FocusedItemIndex || !HasItem(pIndex)) return;
    m_FocusedItemIndex = pIndex;
    // An item of 200 asks for a movement of more than 10 before its neighbour is taken.
    if (m_AutoSetMinScollRection) m_MinScrollReaction = m_Items[pIndex]->Size()[axis] / kReactionsToAnItem;
    onIndexChanged.Emit(pIndex);
}

void SnapScrollView::FindNearestItem() {
    const Vec2 marker = m_PointToCheckDistanceToCenter->WorldPosition();
    SetFocusedIndex(Nearest([marker](const Object& item) { return Distance(marker, item.WorldPosition()); }));
}

void SnapScrollView::CheckScrollReaction() {
    if (m_DragDistance > m_MinScrollReaction) FocusNeighbour();
}

void SnapScrollView::MoveToFocusedItem(bool /*pImmediately*/, float /*pSpeed*/) {
    m_ScrollView->StopMovement();
    if (!HasItem(m_FocusedItemIndex)) return;
    // The limits come last, so an item near an end may stop short of the marker rather than pull
    // the content off its edge.
    Position() = Limited(PositionShowing(m_FocusedItemIndex) - m_TargetPosOffset[axis], m_ContentAnchoredMin,
                         m_ContentAnchoredMax);
}

void SnapScrollView::MoveToItem(int pIndex, bool pImmediately) {
    if (!HasItem(pIndex)) return;
    const auto move = [this, pIndex, pImmediately] {
        SetFocusedIndex(pIndex);
        MoveToFocusedItem(pImmediately);
    };
    // Before the first frame after enabling the limits are not measured yet, so the move waits for
    // them. It captures its arguments by value because it may run after this call has returned.
    if (m_Validated) return move();
    const auto validated = [this] { return m_Validated; };
    WaitUtil::Start(this, validated, move);
}

bool SnapScrollView::OutOfBoundary() const {
    const bool out = Position() < m_ContentAnchoredMin || Position() > m_ContentAnchoredMax;
    if (out) LogInfo("Out of boundary");
    return out;
}

void SnapScrollView::OnEnable() {
    // Makes the next frame measure the limits again.
    m_Validated = false;
    m_CheckBoundary = m_ScrollView->edges == ScrollEdges::Free;
}

void SnapScrollView::OnFrame() {
    if (!std::exchange(m_Validated, true)) Validate();
    // Goes on during a drag as well, or the first frame after it would take the whole drag for its
    // velocity.
    MeasureVelocity();
    if (m_IsDraging) return;
    if (m_Velocity == 0) {
        // Once the content has come to rest the focus is brought up to date a single time, and not
        // in every still frame.
        if (std::exchange(m_CheckStop, false)) FindNearestItem();
        return;
    }
    m_CheckStop = true;
    if (m_CheckBoundary && OutOfBoundary()) return;
    if (std::abs(m_Velocity) <= m_SpringThreshold) Snap();
}

void SnapScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    m_IsDraging = false;
    if (!m_CheckBoundary || !OutOfBoundary()) MeasureDrag();
}

/// Content that fits itself to its items may not have done so yet.
float SnapScrollView::ContentLength() const {
    // Adds up what the stack will come to. Three active items of 100 with a spacing of 5 and a
    // padding of 10 at each end make 330.
    const Stack* stack = Content().Get<Stack>();
    if (!stack || !stack->fit) return Content().Size()[axis];
    float length = stack->padding.low[axis] + stack->padding.high[axis] +
                   stack->spacing[axis] * static_cast<float>(std::max(TotalItems() - 1, 0));
    for (const Ref<Object>& item : m_Items) length += item->IsActiveSelf() ? item->Size()[axis] : 0;
    return length;
}

float SnapScrollView::PositionShowing(int index) const {
    return TransformExtension::CovertAnchoredPosFromChildToParent(*m_Items[index], Content())[axis];
}

void SnapScrollView::FocusNeighbour() {
    // A row runs the way of its axis, and a column against it.
    const bool runsWithAxis = (axis == 0) != m_ReverseList;
    // In a row, content that moved towards higher positions brings earlier items into view, so the
    // index goes down. In a column the same movement brings later ones, and a reversed list swaps
    // the two.
    SetFocusedIndex(m_FocusedItemIndex + (m_DragFromLow == runsWithAxis ? -1 : 1));
}

void SnapScrollView::Snap() {
    if (m_Items.empty()) return;
    FindNearestItem();
    // How far the content has gone past the nearest item. In a row with a reaction of 10, an item
    // shown at -300 and content dragged up to -285 leave 15, so the item before it is taken.
    const float beyond = Position() - PositionShowing(m_FocusedItemIndex);
    if ((m_DragFromLow ? beyond : -beyond) > m_MinScrollReaction) FocusNeighbour();
    MoveToFocusedItem(false);
}

void LeftSnapScrollView::Describe(Fields& fields) {
    fields("mScrollView", m_ScrollView).Optional("mItems", m_Items);
    fields("mSpringSpeed", mSpringSpeed)("mMinScrollReaction", m_MinScrollReaction);
}

void LeftSnapScrollView::Refresh() {
    m_Items.clear();
    for (const auto& child : Content().Children()) {
        // A child that is about to be destroyed may still be listed, and would be measured and
        // snapped to.
        if (child->IsActiveSelf() && !child->IsDoomed()) m_Items.emplace_back(*child);
    }
    if (m_Items.empty()) return SetActive(false);
    m_IsDraging = false;
    // The children's places are read only after the layout has had time to set them. The list then
    // starts with its first item at the left edge.
    WaitUtil::Start(this, kLayoutSeconds, [this](float /*overshoot*/) {
        MeasureRange();
        m_ScrollView->StopMovement();
        Position() = m_ContentAnchoredMax;
    });
}

void LeftSnapScrollView::FindNearestItem() {
    const auto distance = [this](const Object& item) { return std::abs(Position() - Aligning(item)); };
    mNearestIndex = Nearest(distance);
    if (HasItem(mNearestIndex)) mDistance = distance(*m_Items[mNearestIndex]);
}

void LeftSnapScrollView::CheckMinScrollReaction() {
    // A short drag falls back to the nearest item. A longer one goes on to the neighbour, but only
    // if the content has already passed the nearest item in the drag's direction.
    if (m_DragDistance <= m_MinScrollReaction || !HasItem(mNearestIndex)) return;
    const float beyond = Position() - Aligning(*m_Items[mNearestIndex]);
    const int neighbour = mNearestIndex + (m_DragFromLow ? -1 : 1);
    if ((m_DragFromLow ? beyond : -beyond) > 0 && HasItem(neighbour)) mNearestIndex = neighbour;
    mDistance = std::abs(beyond);
}

void LeftSnapScrollView::MoveToNearest(bool pImediate, float /*pSpeed*/) {
    // When the content is aligned already, SnapTo just stops the movement.
    SnapTo(mNearestIndex, pImediate || mDistance != 0);
}

void LeftSnapScrollView::MoveToItem(int pIndex) {
    SnapTo(pIndex, true);
}

bool LeftSnapScrollView::OutOfBoundary() const {
    // The margin keeps snapping away from the ends: with limits of -800 and 0 it works between
    // -780 and -20. Content shorter than its view counts as outside everywhere.
    return Position() >= m_ContentAnchoredMax - kEndMargin || Position() <= m_ContentAnchoredMin + kEndMargin;
}

void LeftSnapScrollView::OnFrame() {
    MeasureVelocity();
    const float speed = std::abs(m_Velocity);
    if (m_IsDraging || speed == 0 || speed >= mSpringSpeed || OutOfBoundary()) return;
    // True while the view's edge cuts off less than half of the item. For an item 200 wide that
    // aligns at -400, this is content between -500 and -400.
    const auto isHalfOut = [this](Ref<Object> item) {
        return Position() < Aligning(*item) && Position() > Aligning(*item) - item->Size().x / 2;
    };
    if (std::ranges::none_of(m_Items, isHalfOut)) return;
    FindNearestItem();
    MoveToNearest(false, speed);
}

void LeftSnapScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    m_IsDraging = false;
    if (OutOfBoundary()) return;
    MeasureDrag();
    // A fast release is left to run on, and OnFrame snaps it once it has slowed down.
    if (std::abs(m_Velocity) > mSpringSpeed) return;
    FindNearestItem();
    CheckMinScrollReaction();
    MoveToNearest(false, std::abs(m_Velocity));
}

void LeftSnapScrollView::MeasureRange() {
    // Without items the limits would become infinite.
    if (m_Items.empty()) return;
    float left = INFINITY, right = -INFINITY;
    for (const Ref<Object>& item : m_Items) {
        left = std::min(left, TransformExtension::BotLeft(*item).x);
        right = std::max(right, TransformExtension::TopRight(*item).x);
    }
    // Taken from the items' outer edges and not from the content's size. Items from 10 to 1010 in
    // a view of 400 give limits of -610 and -10.
    m_ContentAnchoredMax = -left;
    m_ContentAnchoredMin = ViewLength() - right;
}

void LeftSnapScrollView::SnapTo(int index, bool moves) {
    if (!HasItem(index)) return;
    m_ScrollView->StopMovement();
    const float wanted = Aligning(*m_Items[index]);
    const float allowed = Limited(wanted, m_ContentAnchoredMin, m_ContentAnchoredMax);
    // A view that minds its own edges is left to do so.
    if (moves && (allowed == wanted || m_ScrollView->edges == ScrollEdges::Free)) Position() = allowed;
}

}  // namespace tusk::framework
