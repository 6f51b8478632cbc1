/*
 * Shows a long list with a small pool of items. Build sizes the container for every entry, sends
 * the bar to the start and places the first items; after that each move of the bar goes through
 * ShowEntriesAt, which picks the first entry to cover and hands the pool out again from there.
 * Progress here runs from 0 at the list's start, while a vertical bar has 1 at the top. The
 * vertical view adds several cells to a line, a height that follows the content, and jumps to an
 * entry.
 */
#include "framework/scrolling/optimized_scroll_view.h"

#include <span>

#include "engine/content/fields.h"
#include "foundation/utilities.h"

namespace tusk::framework {

TUSK_COMPONENT(OptimizedScrollItem);
TUSK_COMPONENT(OptimizedScrollItemTest);
TUSK_COMPONENT(OptimizedScrollView);
TUSK_COMPONENT(OptimizedHorizontalScrollView);
TUSK_COMPONENT(OptimizedVerticalScrollView);

namespace {

constexpr int kFirstPoolSize = 5;

int RoundUp(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

void OptimizedScrollItemTest::Describe(Fields& fields) {
    fields("mTxtIndex", mTxtIndex);
}

void OptimizedScrollItemTest::UpdateContent(int pIndex) {
    // The base keeps the index that RefreshCurrents reads back, so an override has to pass it on.
    OptimizedScrollItem::UpdateContent(pIndex);
    GetObject().name = mTxtIndex->text = std::to_string(pIndex);
}

void RecyclingScrollView::Describe(Fields& fields) {
    fields("total", total)("spacing", spacing)("mTotalBuffer", mTotalBuffer).Optional("prefab", prefab);
    fields("scrollView", scrollView)("scrollbar", scrollbar)("container", container)("mask", mask);
}

void RecyclingScrollView::OnStart() {
    scrollbar->onChanged.Connect(this, [this](float position) { ScrollBarChanged(position); });
    // It may have been built and scrolled while it was hidden.
    ShowEntriesAt(scrollView->Progress()[Axis()]);
}

void RecyclingScrollView::Build(int entries, bool force) {
    entries = std::max(entries, 0);
    // The count alone can't tell whether the list was built, since `total` is also a described
    // field and may hold the same number before the first build.
    if (mInitialized && entries == total && !force) return;
    ResetPool();
    mInitialized = true;
    total = entries;
    // With no placed items ShowEntriesAt does nothing, so a report from the bar during the rebuild
    // can't touch the freed pool or divide by zero.
    mOptimizedTotal = 0;

    const Vec2 itemSize = mListItem.front()->GetObject().Size();
    mPrefabSize = itemSize + spacing;
    // Across the axis the lines need the bare items, and along it their pitch. Seven items of 100
    // by 50, two to a row with a spacing of 10, make 4 rows and a container of 200 by 240.
    Vec2 size = itemSize * static_cast<float>(CellsPerLine());
    size[Axis()] = mPrefabSize[Axis()] * static_cast<float>(LineCount());
    container->position = {};
    container->SetSize(size);
    FitWindow();

    // Through the bar, which would otherwise take a return to its old place for no change.
    scrollbar->scrollView = scrollView;
    scrollbar->SetValue(Direction == ScrollDirection::Vertical ? 1 : 0);

    // A line that is partly seen needs items too. A window of 200 over a pitch of 60 holds 3.33
    // lines, so 4 are counted, and with 2 spare lines of one cell the pool places 6 items.
    mTotalVisible = CellsPerLine() * RoundUp(LinesInWindow());
    mOptimizedTotal = std::min(total, mTotalVisible + SpareLines() * CellsPerLine());
    for (int entry = 0; entry < mOptimizedTotal; ++entry) {
        OptimizedScrollItem& item = ComponentExtension::Obtain(mListItem, container.Get());
        item.SetActive(true);
        Assign(item, entry);
    }
}

void RecyclingScrollView::ScrollBarChanged(float pNormPos) {
    ShowEntriesAt(Clamp01(Direction == ScrollDirection::Vertical ? 1 - pNormPos : pNormPos));
}

void RecyclingScrollView::ShowEntriesAt(float progress) {
    const int first = FirstEntryAt(progress);
    // The remainder keeps an entry on the same item while it stays covered. When 12 items move on
    // from entry 10 to entry 12, only the items of entries 10 and 11 change place, to show 22 and
    // 23.
    for (int entry = first; entry < first + mOptimizedTotal; ++entry)
        Assign(*mListItem[entry % mOptimizedTotal], entry);
}

void RecyclingScrollView::MoveItemByIndex(Object& item, int index) const {
    const int line = index / CellsPerLine();
    const float along =
        mPrefabSize[Axis()] * (static_cast<float>(line) + 0.5f) - (spacing + container->Size()[Axis()]) / 2;
    item.position = Axis() == 0 ? Vec2{along, 0} : Vec2{0, -along};
    FinishPlacing(item, index);
}

float RecyclingScrollView::LinesInWindow() const {
    return std::max(mask->GetObject().Size()[Axis()], 0.f) / std::max(mPrefabSize[Axis()], 1.f);
}

// Picks the first entry so that the pool covers the window and stays inside the list. With 1000
// entries in rows of 2, a window of 3.33 rows and 12 items, a progress of 0.5 asks for entry 552
// because of the lead, but entry 496 is the first one seen and wins.
int RecyclingScrollView::FirstEntryAt(float progress) const {
    const int cells = CellsPerLine();
    const int wanted = RoundUp(std::min(progress + Lead(), 1.f) * static_cast<float>(total - mTotalVisible)) -
                       SpareLines() * cells;

    // In a long list the lead comes to more than the spare lines, and would leave a hole in the window.
    const float linesPassed = progress * (static_cast<float>(LineCount()) - LinesInWindow());
    const int firstSeen = static_cast<int>(linesPassed) * cells;
    const int endSeen = RoundUp(linesPassed + LinesInWindow()) * cells;
    const int covering = std::min(std::max(wanted, endSeen - mOptimizedTotal), firstSeen);
    return std::max(std::min(covering, total - mOptimizedTotal), 0);
}

// The copies are made once, while the pool is empty, and later builds use them again.
void RecyclingScrollView::ResetPool() {
    ComponentExtension::Free(mListItem);
    if (!mListItem.empty()) return;
    Object& original = prefab->GetObject();
    for (int i = 0; i < kFirstPoolSize; ++i)
        mListItem.emplace_back(InstantiateInactive(original, container.Get()).Get<OptimizedScrollItem>());
    // An original that stands in the scene would otherwise show beside its copies.
    if (!ComponentExtension::IsPrefab(original)) original.SetActive(false);
}

void RecyclingScrollView::Assign(OptimizedScrollItem& item, int entry) const {
    MoveItemByIndex(item.GetObject(), entry);
    item.UpdateContent(entry);
}

void OptimizedScrollView::Describe(Fields& fields) {
    RecyclingScrollView::Describe(fields);
    // The horizontal view's Describe goes past this one to the base, so its direction can't be
    // changed by content.
    fields("Direction", Direction);
}

void OptimizedScrollView::OnStart() {
    RecyclingScrollView::OnStart();
    Initialize(total);
}

void OptimizedVerticalScrollView::Describe(Fields& fields) {
    RecyclingScrollView::Describe(fields);
    fields("totalCellOnRow", totalCellOnRow)("itemFixedWidth", itemFixedWidth);
    fields("autoMatchHeight", autoMatchHeight);
    fields("minViewHeight", minViewHeight)("maxViewHeight", maxViewHeight);
}

void OptimizedVerticalScrollView::Init(OptimizedScrollItem& pPrefab, int pTotalItems, bool pForce) {
    // Has to be set first, because the build copies it when the pool is empty.
    prefab = pPrefab;
    Init(pTotalItems, pForce);
}

void OptimizedVerticalScrollView::MoveToTop() {
    scrollView->StopMovement();
    scrollbar->SetValue(1);
}

void OptimizedVerticalScrollView::MoveToTargetIndex(int pIndex, bool pTween) {
    scrollView->StopMovement();
    content().position.x = 0;
    if (pTween || mOptimizedTotal == 0) return;
    const int row = pIndex / CellsPerLine();
    const float pivot = GetListItem().front()->GetObject().pivot.y;
    const float range = content().Size().y - content().Parent()->Size().y;
    // With the pivot in the middle this is the pitch times the row: row 3 at a pitch of 60 lies
    // 180 down, which is a progress of 0.3 over a range of 600.
    const float target = mPrefabSize.y * (static_cast<float>(row) - 0.5f + pivot);
    scrollView->SetProgress({0, range > 0 ? Clamp01(target / range) : 0});
}

void OptimizedVerticalScrollView::RefreshCurrents() {
    // Items after the placed ones may still carry an index from an earlier build.
    for (const Ref<OptimizedScrollItem>& item : std::span(GetListItem()).first(mOptimizedTotal))
        item->UpdateContent(item->Index());
}

void OptimizedVerticalScrollView::FitWindow() {
    if (!autoMatchHeight) return;
    float height = container->Size().y + 2 * spacing;
    if (maxViewHeight > 0 && height > maxViewHeight) {
        height = maxViewHeight;
    } else if (minViewHeight > 0) {
        height = std::max(height, minViewHeight);
    }
    scrollView->GetObject().size.y = height;
}

void OptimizedVerticalScrollView::FinishPlacing(Object& item, int index) const {
    const auto column = static_cast<float>(index % CellsPerLine());
    // The base has just set x to 0 for a vertical list, so the column can only be applied after
    // it.
    item.position.x = mPrefabSize.x * (column + 0.5f) - container->Size().x / 2;
    if (itemFixedWidth > 0) item.size.x = itemFixedWidth;
}

}  // namespace tusk::framework
