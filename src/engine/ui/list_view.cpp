/*
 * Shows a long list with cells only for the part in view. Measure asks the delegate for each size
 * and keeps the running starts; Refresh then finds the range in view, releases the cells outside
 * it, and asks the delegate for those that are missing. A delegate can get them from TakeCell,
 * which reuses an inactive copy of the same original before it makes a new one. Scrolling calls
 * Refresh again.
 */
#include "engine/ui/list_view.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"

namespace tusk {

TUSK_COMPONENT(ListView);

namespace {

/// Hangs an object from the start of a list, leaving it as it is across.
void PinToStart(Object& object, int axis) {
    object.anchorMin[axis] = object.anchorMax[axis] = object.pivot[axis] = axis == 0 ? 0 : 1;
}

}  // namespace

void ListView::Describe(Fields& fields) {
    fields("spacing", spacing)("scrollView", scrollView);
}

Object& ListView::TakeCell(const Object& original, Object* parent) {
    auto spare = std::ranges::find_if(copies, [&original](const Copy& copy) {
        return copy.original == original.GetHandle() && copy.cell && !copy.cell->IsActiveSelf();
    });
    if (spare == copies.end())
        spare = copies.insert(spare, {original.GetHandle(), InstantiateInactive(original)});
    Object& cell = *spare->cell;
    cell.SetParent(parent ? parent : scrollView->content.Get());
    // Being active is what marks a copy as taken; ReleaseOutside frees it by making it inactive.
    cell.SetActive(true);
    return cell;
}

void ListView::OnCreate() {
    PinToStart(*scrollView->content, Axis());
    scrollView->onScrolled.Connect(this, [this] { Refresh(); });
}

void ListView::Refresh() {
    // Filling a cell may replace the delegate.
    const std::shared_ptr<ListViewDelegate> source = delegate;
    if (!source) return;
    if (std::exchange(stale, false) || starts.empty()) Measure(*source);
    const auto [first, end] = CellsInView();
    // Comes before new cells are filled, so that those just scrolled out can be used again in this
    // pass.
    ReleaseOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (shown.contains(index)) continue;
        Object& cell = source->GetCellView(*this, index, index - first);
        shown[index] = cell;
        Place(cell, index);
    }
}

void ListView::Measure(ListViewDelegate& source) {
    ReleaseOutside(0, 0);
    // Gets one entry more than there are cells: sizes 50 and 30 with spacing 10 give 0, 60, 100,
    // and a content of 90.
    starts = {0};
    for (int index = 0, count = source.GetNumberOfCells(*this); index < count; ++index)
        starts.push_back(starts.back() + source.GetCellViewSize(*this, index) + spacing);
    scrollView->content->size[Axis()] = std::max(starts.back() - spacing, 0.f);
}

void ListView::Place(Object& cell, int index) const {
    cell.anchorMin = cell.position = cell.size = {};
    cell.anchorMax = {1, 1};
    PinToStart(cell, Axis());
    cell.position[Axis()] = Axis() == 0 ? starts[index] : -starts[index];
    cell.size[Axis()] = starts[index + 1] - starts[index] - spacing;
}

void ListView::ReleaseOutside(int first, int end) {
    std::erase_if(shown, [first, end](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        if (cell) cell->SetActive(false);
        return true;
    });
}

std::pair<int, int> ListView::CellsInView() const {
    const Object& content = *scrollView->content;
    const float from = Axis() == 0 ? -content.position.x : content.position.y;
    const float to = from + content.Parent()->Size()[Axis()];
    // With starts 0, 60, 100 and a view from 70 to 95, `first` is 1 and `end` is 2. `starts` must
    // not be empty here, which Refresh ensures by measuring first.
    const auto first = std::upper_bound(starts.begin() + 1, starts.end(), from) - 1;
    const auto end = std::lower_bound(starts.begin(), starts.end() - 1, to);
    return {static_cast<int>(first - starts.begin()), static_cast<int>(end - starts.begin())};
}

}  // namespace tusk
