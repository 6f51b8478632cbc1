/// Long lists of equal entries, shown with a handful of items that are moved along as the scrollbar
/// moves. Items keep the usual anchor and pivot, in their middle.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/scrollbar.h"

namespace tusk::framework {

/// Derive from it to show an entry.
class OptimizedScrollItem : public Component {
public:
    int Index() const { return mIndex; }
    virtual void UpdateContent(int pIndex) { mIndex = pIndex; }

private:
    int mIndex = -1;
};

/// Shows its entry's number, for trying a list out.
class OptimizedScrollItemTest final : public OptimizedScrollItem {
public:
    void Describe(Fields& fields) override;
    void UpdateContent(int pIndex) override;

private:
    Ref<Text> mTxtIndex;
};

enum class ScrollDirection { Horizontal, Vertical };
constexpr auto NamesOf(ScrollDirection) {
    return std::array{"Horizontal", "Vertical"};
}

/// What the three views share. Entries stand in lines, which follow each other along the view's axis.
class RecyclingScrollView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Tells every placed item its entry anew.
    void ScrollBarChanged(float pNormPos);
    void MoveItemByIndex(Object& item, int index) const;

    /// The placed items come first; there may be spare ones after them.
    const std::vector<Ref<OptimizedScrollItem>>& GetListItem() const { return mListItem; }

    Ref<ScrollView> scrollView;
    Ref<Scrollbar> scrollbar;
    Ref<Object> container;  ///< The scroll view's content.
    Ref<Mask> mask;
    Ref<OptimizedScrollItem> prefab;
    int total = 1;
    float spacing = 0;
    int mTotalBuffer = 2;  ///< Lines of spare items beyond those that fill the window.

protected:
    explicit RecyclingScrollView(ScrollDirection direction) : Direction(direction) {}

    void OnStart() override;

    /// Builds the list and scrolls to its start, unless it has been built with that many entries.
    void Build(int entries, bool force);

    virtual int CellsPerLine() const { return 1; }
    /// How much of the bar's travel the items run ahead by.
    virtual float Lead() const { return 0; }
    /// Once the container has its size, and before the window is measured.
    virtual void FitWindow() {}
    virtual void FinishPlacing(Object& /*item*/, int /*index*/) const {}

    ScrollDirection Direction;
    Vec2 mPrefabSize{};  ///< With the spacing.
    int mOptimizedTotal = 0;

private:
    int Axis() const { return static_cast<int>(Direction); }
    float LinesInWindow() const;
    int LineCount() const { return (total + CellsPerLine() - 1) / CellsPerLine(); }
    int SpareLines() const { return std::max(mTotalBuffer, 0); }
    int FirstEntryAt(float progress) const;
    void ShowEntriesAt(float progress);
    void ResetPool();
    void Assign(OptimizedScrollItem& item, int entry) const;

    std::vector<Ref<OptimizedScrollItem>> mListItem;
    int mTotalVisible = 0;
    bool mInitialized = false;
};

/// One line of entries along either axis. It builds `total` of them when it starts.
class OptimizedScrollView : public RecyclingScrollView {
public:
    OptimizedScrollView() : RecyclingScrollView(ScrollDirection::Horizontal) {}

    void Describe(Fields& fields) override;

    void Initialize(int pTotalItems) { Build(pTotalItems, false); }
    void moveItemByIndex(Object& item, int index) const { MoveItemByIndex(item, index); }

private:
    void OnStart() override;
};

/// The same without the choice of axis.
class OptimizedHorizontalScrollView final : public OptimizedScrollView {
public:
    void Describe(Fields& fields) override { RecyclingScrollView::Describe(fields); }
};

/// Rows of one or more cells. It is empty until its owner calls Init.
class OptimizedVerticalScrollView final : public RecyclingScrollView {
public:
    OptimizedVerticalScrollView() : RecyclingScrollView(ScrollDirection::Vertical) {}

    void Describe(Fields& fields) override;

    void Init(int pTotalItems, bool pForce = false) { Build(pTotalItems, pForce); }
    void Init(OptimizedScrollItem& pPrefab, int pTotalItems, bool pForce = false);

    Object& content() const { return *scrollView->content; }
    float scrollHeight() const { return scrollView->GetObject().size.y; }

    void MoveToTop();
    /// Brings the entry's row to the top, as far as the list's end allows. Nothing animates, so with
    /// `pTween` the list only stops where it is.
    void MoveToTargetIndex(int pIndex, bool pTween = false);
    void RefreshCurrents();

    int totalCellOnRow = 1;
    bool autoMatchHeight = false;  ///< The view takes its content's height, within the two limits.
    // Each of these is off at 0.
    float minViewHeight = 0;
    float maxViewHeight = 0;
    float itemFixedWidth = 0;

private:
    int CellsPerLine() const override { return std::max(totalCellOnRow, 1); }
    float Lead() const override { return totalCellOnRow > 1 ? 0.06f : 0; }
    void FitWindow() override;
    void FinishPlacing(Object& item, int index) const override;
};

}  // namespace tusk::framework
