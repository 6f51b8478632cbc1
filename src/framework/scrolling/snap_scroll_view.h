/// Makes a ScrollView on the same object come to rest on an item. Nothing animates: a snap puts the
/// content in its place at once.
#pragma once

#include "engine/ui/scroll_view.h"

namespace tusk::framework {

/// What the three views share: watching the content along one axis, and the drag that moved it.
class SnappingView : public PointerTarget {
public:
    Object& Content() const { return *m_ScrollView->content; }
    int TotalItems() const { return static_cast<int>(m_Items.size()); }
    bool IsDragging() const { return m_IsDraging; }
    /// A snap is over as soon as it begins.
    bool IsSnapping() const { return false; }

protected:
    explicit SnappingView(int axis) : axis(axis) {}

    void OnDragBegin(const PointerEvent& event) override;

    float& Position() const { return Content().position[axis]; }
    float ViewLength() const { return Content().Parent()->Size()[axis]; }
    bool HasItem(int index) const { return index >= 0 && index < TotalItems(); }
    /// The first of the items that are least far by this measure. There has to be one.
    int Nearest(const std::function<float(const Object& item)>& distance) const;

    /// Once a frame.
    void MeasureVelocity();
    void MeasureDrag();

    const int axis;
    Ref<ScrollView> m_ScrollView;
    std::vector<Ref<Object>> m_Items;
    float m_MinScrollReaction = 0;  ///< How far a drag has to go to reach for the next item.
    float m_ContentAnchoredMin = 0, m_ContentAnchoredMax = 0;

    float m_Velocity = 0;  ///< For a frame.
    float m_DragDistance = 0;
    bool m_DragFromLow = false;  ///< From the left, or from the bottom.
    bool m_IsDraging = false;

private:
    float m_PreviousPosition = 0;
    float m_BeginDragPosition = 0;
};

/// Keeps one item in focus: the nearest to a marker.
class SnapScrollView : public SnappingView {
public:
    void Describe(Fields& fields) override;

    void Init(std::vector<Ref<Object>> pItems);
    /// Works out how far the content may go.
    void Validate();

    /// -1 until an item has had the focus.
    int CurrentIndex() const { return m_FocusedItemIndex; }
    void SetFocusedIndex(int pIndex);
    void FindNearestItem();
    /// Passes the focus on if the last drag was long enough, without moving the content.
    void CheckScrollReaction();

    void MoveToFocusedItem(bool pImmediately = true, float pSpeed = 0);
    /// Before its first frame, this waits for that.
    void MoveToItem(int pIndex, bool pImmediately = true);

    bool OutOfBoundary() const;

    Signal<int> onIndexChanged;

protected:
    explicit SnapScrollView(int axis) : SnappingView(axis) { m_MinScrollReaction = kLeastReaction; }

private:
    static constexpr float kLeastReaction = 10;

    void OnEnable() override;
    void OnFrame() override;
    void OnDrag(const PointerEvent& /*event*/) override { FindNearestItem(); }
    void OnDragEnd(const PointerEvent& event) override;

    float ContentLength() const;
    float PositionShowing(int index) const;
    /// Onwards in the way of the last drag, if there is an item there.
    void FocusNeighbour();
    void Snap();

    float m_SpringThreshold = 15;          ///< Moving by more than this in a frame, it is left to fly.
    bool m_AutoSetMinScollRection = true;  ///< The reaction is a twentieth of the focused item.
    Vec2 m_TargetPosOffset{};
    bool m_ReverseList = false;
    Ref<Object> m_PointToCheckDistanceToCenter;

    int m_FocusedItemIndex = -1;
    bool m_CheckBoundary = false;
    bool m_Validated = false;
    bool m_CheckStop = false;
};

class HorizontalSnapScrollView final : public SnapScrollView {
public:
    HorizontalSnapScrollView() : SnapScrollView(0) {}
};

class VerticalSnapScrollView final : public SnapScrollView {
public:
    VerticalSnapScrollView() : SnapScrollView(1) {}
};

/// Lines an item's left edge up with the view's. Anchor the content and its items on the left.
class LeftSnapScrollView final : public SnappingView {
public:
    static constexpr float kUsualReaction = 50;

    LeftSnapScrollView() : SnappingView(0) { m_MinScrollReaction = kUsualReaction; }

    void Describe(Fields& fields) override;

    /// Takes the content's visible children as its items, and a moment later shows the first. Without
    /// any, it switches its object off.
    void Refresh();

    void FindNearestItem();
    /// Makes the next item the nearest if the last drag was long enough and has left this one behind.
    void CheckMinScrollReaction();

    void MoveToNearest(bool pImediate, float pSpeed = 0);
    void MoveToItem(int pIndex);

    /// Also while it is close to either end.
    bool OutOfBoundary() const;

private:
    void OnFrame() override;
    void OnDragEnd(const PointerEvent& event) override;

    void MeasureRange();
    void SnapTo(int index, bool moves);

    float mSpringSpeed = 10;  ///< Moving by more than this in a frame, it is left to fly.
    int mNearestIndex = 0;
    float mDistance = 0;
};

}  // namespace tusk::framework
