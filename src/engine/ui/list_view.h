/// A list of any length that keeps objects only for the cells in view.
#pragma once

#include <map>

#include "engine/ui/scroll_view.h"

namespace tusk {

class ListView;

/// Tells a ListView what it holds.
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;

    virtual int GetNumberOfCells(ListView& list) = 0;
    /// Along the list.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    /// Fills a cell that it gets from ListView::TakeCell. `cellIndex` counts from the first cell in view.
    virtual Object& GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

/// Sits beside a ScrollView and fills its content, from the top or else from the left. Cells are
/// stretched across the list.
class ListView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks the delegate for everything anew before this frame is drawn, or the next if it is being
    /// asked now. The list stays where it was scrolled to.
    void ReloadData() { stale = true; }
    void ScrollToStart() { scrollView->SetProgress({}); }

    /// A spare copy of `original`, or else a new one, switched on under `parent` or else the content.
    Object& TakeCell(const Object& original, Object* parent = nullptr);

    std::shared_ptr<ListViewDelegate> delegate;
    Ref<ScrollView> scrollView;
    float spacing = 0;

private:
    struct Copy {
        Handle original;
        Ref<Object> cell;
    };

    void OnCreate() override;
    void OnLateFrame() override { Refresh(); }

    void Refresh();
    void Measure(ListViewDelegate& source);
    void Place(Object& cell, int index) const;
    void ReleaseOutside(int first, int end);
    /// The first cell in view, and the one after the last.
    std::pair<int, int> CellsInView() const;
    int Axis() const { return scrollView->vertical ? 1 : 0; }

    std::vector<float> starts;  ///< Of each cell, and of one more after the last.
    std::map<int, Ref<Object>> shown;
    std::vector<Copy> copies;
    bool stale = true;
};

}  // namespace tusk
