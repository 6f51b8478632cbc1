/*
 * Lays children out in equal cells. Arrange first settles the counts, then the cell size, then the
 * object's own height, and only then places each child, since each step uses the results of the
 * one before. The counts and the cell size are written back to the public fields, so they are
 * results as well as settings.
 */
#include "framework/widgets/flexible_grid_layout.h"

#include <boost/container_hash/hash.hpp>

#include "engine/content/fields.h"

namespace tusk::framework {

TUSK_COMPONENT(FlexibleGridLayout);

void FlexibleGridLayout::Describe(Fields& fields) {
    fields("fitType", fitType)("alignment", alignment)("childAlignment", childAlignment);
    fields("columns", columns)("rows", rows)("cellSize", cellSize)("spacing", spacing)("padding", padding);
    fields("NudgeLastItemsOver", NudgeLastItemsOver);
}

void FlexibleGridLayout::Arrange() {
    const std::vector<Object*> members = Members();
    if (members.empty()) return;
    const int children = static_cast<int>(members.size());
    CountCells(children);
    FitCells();

    // First, since the alignments measure from it.
    GetObject().size = {0, (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y};
    const Rect rect = GetObject().LocalRect();
    for (int i = 0; i < children; ++i) {
        const Vec2 offset = OffsetOf(i, children);
        members[i]->SetSize(cellSize);
        // Offsets run down from the top while y runs up, so the cell's height is taken off too, to
        // reach its lower corner. With the top at 85, an offset of 60 and a height of 50, that is
        // -25.
        PlaceCorner(*members[i], {rect.min.x + offset.x, rect.max.y - offset.y - cellSize.y});
    }
}

size_t FlexibleGridLayout::Fingerprint() const {
    size_t hash = LayoutGroup::Fingerprint();
    boost::hash_combine(hash, std::tuple(alignment, fitType, childAlignment, columns, rows, cellSize.x,
                                         cellSize.y, NudgeLastItemsOver));
    return hash;
}

void FlexibleGridLayout::CountCells(int children) {
    using enum FitType;
    // Division rounded up: 7 children at 3 to a line need (7 + 2) / 3 = 3 lines.
    const auto linesOf = [children](int perLine) { return (children + perLine - 1) / perLine; };
    fitX = fitY = fitType == Uniform || fitType == Width || fitType == Height;
    if (fitX) rows = columns = static_cast<int>(std::ceil(std::sqrt(children)));
    // At least 1 each, since both are divided by later.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // The order matters for Uniform, whose columns come from the new rows. 5 children start at 3
    // by 3, then get 2 rows, then 3 columns.
    if (fitType == Uniform || fitType == Width || fitType == FixedColumns) rows = linesOf(columns);
    if (fitType == Uniform || fitType == Height || fitType == FixedRows) columns = linesOf(rows);
}

void FlexibleGridLayout::FitCells() {
    const Vec2 counts(columns, rows);
    Vec2 fitted = (Room().Size() - spacing * (counts - 1.f)) / counts;
    if (alignment == Alignment::Vertical) std::swap(fitted.x, fitted.y);
    // Where the spacing leaves no room, the earlier cell size is kept.
    if (fitX && fitted.x > 0) cellSize.x = fitted.x;
    if (fitY && fitted.y > 0) cellSize.y = fitted.y;
}

Vec2 FlexibleGridLayout::OffsetOf(int index, int children) const {
    const int perRow = alignment == Alignment::Horizontal ? columns : rows;
    const Vec2 inset{padding.low.x, padding.high.y};
    Vec2 offset = inset + (cellSize + spacing) * Vec2(index % perRow, index / perRow);
    // Only a short row matches: with 3 to a row, 5 / 3 picks row 1, while 6 / 3 gives row 2, which
    // no child is in.
    if (NudgeLastItemsOver && index / perRow == children / perRow) offset.x += (cellSize.x + inset.x) / 2;

    const Vec2 size = GetObject().size;
    const Vec2 shift =
        (size + spacing + 2.f * inset - Vec2(columns, rows) * (spacing + cellSize + inset)) / 2.f;
    // Near edge, middle and far edge. The enum runs in rows of three, so MiddleRight, 5, takes x
    // from choice 2 and y from choice 1. The far edge mirrors the offsets, so in the lower
    // alignments the first row is the bottom one.
    const std::array choices{offset, offset + shift, size - offset - cellSize};
    const auto place = static_cast<size_t>(childAlignment);
    return {choices[place % 3].x, choices[place / 3].y};
}

}  // namespace tusk::framework
