/*
 * Places children in rows, columns and grids, and sizes objects to their content. A layout
 * compares a hash of its inputs with the one stored after it last arranged, and works again only
 * when they differ. Refresh goes from the inside out, because an inner layout may change the size
 * that the outer one measures; a change found late in the frame is passed on to the parent's
 * layout. Rows, columns and grids measure first, fit their own object if asked, and then read the
 * room again before they place anything.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"
#include "engine/ui/looks.h"

namespace tusk {

TUSK_COMPONENT(Row);
TUSK_COMPONENT(Column);
TUSK_COMPONENT(Grid);
TUSK_COMPONENT(FitText);
TUSK_COMPONENT(Icon);

namespace {

template <class... Values>
size_t Mix(size_t hash, const Values&... values) {
    constexpr size_t kPrime = 0x100000001b3;
    ((hash = (hash ^ std::hash<Values>{}(values)) * kPrime), ...);
    return hash;
}

/// What part of the spare room goes to the left of the content, and below it.
Vec2 Bias(Align align) {
    switch (align) {
        case Align::Left: return {0, 0.5f};
        case Align::Right: return {1, 0.5f};
        case Align::Top: return {0.5f, 1};
        case Align::Bottom: return {0.5f, 0};
        case Align::TopLeft: return {0, 1};
        default: return {0.5f, 0.5f};
    }
}

bool TakesRoom(const Object& child) {
    // Anchors that differ on both axes mean a child stretched over its parent; one stretched along
    // a single axis still takes room.
    const bool isBackdrop = child.anchorMin.x != child.anchorMax.x && child.anchorMin.y != child.anchorMax.y;
    if (!child.IsActiveSelf() || child.IsDoomed() || isBackdrop || child.Size() == Vec2{}) return false;
    const Icon* icon = child.Get<Icon>();
    return !icon || icon->picture;
}

Layout* EnabledLayoutOf(const Object* object) {
    Layout* layout = object ? object->Get<Layout>() : nullptr;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

}  // namespace

void Layout::Refresh() {
    for (const auto& child : GetObject().Children()) {
        if (Layout* inner = EnabledLayoutOf(child.get())) inner->Refresh();
    }
    Arrange();
    // Taken after arranging, since a fit changes the size that goes into the hash; one from before
    // would call for another layout next frame.
    arranged = Fingerprint();
}

void Layout::OnLateFrame() {
    if (Fingerprint() == arranged) return;
    Refresh();
    // The layout around this one may have had its turn already.
    if (Layout* outer = EnabledLayoutOf(GetObject().Parent())) outer->OnLateFrame();
}

void ReadValue(const Data& data, Padding& value) {
    const auto [left, top, right, bottom] =
        Read<std::array<float, 4>>(data.IsScalar() ? data.WithItems({data, data, data, data}) : data);
    value = {{left, bottom}, {right, top}};
}

void LayoutGroup::Describe(Fields& fields) {
    fields("spacing", spacing)("padding", padding)("align", align)("fit", fit);
}

size_t LayoutGroup::Fingerprint() const {
    const Rect room = Room();
    size_t hash = Mix(0, room.min.x, room.min.y, room.max.x, room.max.y, spacing.x, spacing.y, align);
    for (const auto& child : GetObject().Children()) {
        // Positions are not hashed, so a child moved by other code stays there until something
        // else changes.
        if (TakesRoom(*child)) hash = Mix(hash, child.get(), child->size.x, child->size.y);
    }
    return hash;
}

std::vector<Object*> LayoutGroup::Members() const {
    std::vector<Object*> members;
    for (const auto& child : GetObject().Children()) {
        if (TakesRoom(*child)) members.push_back(child.get());
    }
    return members;
}

Rect LayoutGroup::Room() const {
    const Rect rect = GetObject().LocalRect();
    return {rect.min + padding.low, rect.max - padding.high};
}

void LayoutGroup::PlaceCorner(Object& child, Vec2 corner) {
    child.position = {};
    // With the position cleared, the transform's origin is the offset due to anchors and pivot
    // alone, and the old position does not count.
    child.position = corner - child.LocalTransform().origin - child.LocalRect().min;
}

void LayoutGroup::FitTo(int axis, float length) const {
    if (!fit) return;
    Vec2 size = GetObject().Size();
    size[axis] = length + padding.low[axis] + padding.high[axis];
    GetObject().SetSize(size);
}

void Stack::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("shrink", shrink);
}

void Stack::Restyle(Painter& painter) const {
    if (!shrink) return;
    const Rect room = Room();
    const float available = room.Size()[axis];
    // A row 200 long in a room of 150 is drawn at 0.75, about the point it is aligned to; the
    // children's own sizes and positions stay as they are.
    if (length > available) ScaleAbout(painter, room.min + room.Size() * Bias(align), available / length);
}

void Stack::Arrange() {
    const std::vector<Object*> members = Members();
    // Starts one gap short, since each member adds one: three of 30 with spacing 10 make -10 + 120
    // = 110.
    length = members.empty() ? 0 : -spacing[axis];
    for (const Object* member : members) length += member->Size()[axis] + spacing[axis];
    FitTo(axis, length);

    const Rect room = Room();
    const float start = room.min[axis] + (room.Size()[axis] - length) * Bias(align)[axis];
    float taken = 0;
    for (Object* member : members) {
        const Vec2 size = member->Size();
        Vec2 corner = room.min + (room.Size() - size) * Bias(align);
        // y points up, so a column counts down from the top: with length 110, a first member 30
        // high has its corner 80 above `start`.
        corner[axis] = start + (axis == 0 ? taken : length - taken - size.y);
        PlaceCorner(*member, corner);
        taken += size[axis] + spacing[axis];
    }
}

void Grid::Describe(Fields& fields) {
    fields("columns", columns)("cell", cell);
    LayoutGroup::Describe(fields);
}

void Grid::Arrange() {
    const std::vector<Object*> members = Members();
    if (members.empty()) return FitTo(1, 0);
    const Vec2 cellSize = cell == Vec2{} ? members.front()->Size() : cell;
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(members.size());
    // The last column needs no gap, so one spacing is added to the width: (320 + 10) / (100 + 10)
    // makes 3 columns.
    const float roomFor = (Room().Size().x + spacing.x) / std::max(pitch.x, 1.f);
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(roomFor));
    const Vec2 extent = Vec2(std::min(perRow, count), (count + perRow - 1) / perRow) * pitch - spacing;
    // Without fixed columns their number comes from the width, so the width cannot follow them;
    // with stretched anchors it follows the parent.
    if (columns > 0 && GetObject().anchorMin.x == GetObject().anchorMax.x) FitTo(0, extent.x);
    FitTo(1, extent.y);

    const Rect room = Room();
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is aligned on its own.
        const Vec2 block{static_cast<float>(std::min(perRow, count - row * perRow)) * pitch.x - spacing.x,
                         extent.y};
        const Vec2 topLeft = room.min + (room.Size() - block) * Bias(align) + Vec2{0, block.y};
        // The -1 makes later rows go down, as y points up.
        const Vec2 centre = topLeft + (Vec2(i % perRow, row) * pitch + cellSize / 2.f) * Vec2{1, -1};
        // Must come before PlaceCorner, whose corner is worked out from the child's size.
        if (cell != Vec2{}) members[i]->SetSize(cell);
        PlaceCorner(*members[i], centre - members[i]->Size() / 2.f);
    }
}

size_t Grid::Fingerprint() const {
    return Mix(LayoutGroup::Fingerprint(), columns, cell.x, cell.y);
}

void FitText::Describe(Fields& fields) {
    fields("keepWidth", keepWidth);
}

void FitText::Arrange() {
    // A hair of slack keeps the text from wrapping or shrinking in its own size.
    constexpr float kSlack = 2;
    const Text& text = *Ref(Get<Text>());
    const float width = keepWidth ? GetObject().Size().x : 0;
    Vec2 size = text.text.empty() ? Vec2{} : text.PreferredSize(width) + kSlack;
    // The width stays as it was, so the slack goes to the height alone.
    if (keepWidth) size.x = width;
    GetObject().SetSize(size);
}

size_t FitText::Fingerprint() const {
    const Text& text = *Ref(Get<Text>());
    return Mix(0, text.text, text.size, GetObject().Size().x);
}

void Icon::Draw(Painter& painter) const {
    if (picture) Image::Draw(painter);
}

}  // namespace tusk
