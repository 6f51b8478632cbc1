/*
 * Works out sizes from the room at hand and writes them to a container, a grid's cells or a
 * camera's height. The container's methods share the child list and the two corners that AutoSize
 * records, so the other two depend on what it has stored. The remaining components keep no results
 * of their own, and can be run again whenever the room changes.
 */
#include "framework/widgets/sizers.h"

#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "framework/math/transform_extension.h"

namespace tusk::framework {

TUSK_COMPONENT(ContentRectSizeFilter);
TUSK_COMPONENT(UIGridScaler);
TUSK_COMPONENT(AdjustGridLayoutCellSize);
TUSK_COMPONENT(ResolutionFixer);

void ContentRectSizeFilter::Describe(Fields& fields) {
    fields("m_Content", m_Content).IfNamed("m_Children", m_Children);
    fields("m_ChildPosOffset", m_ChildPosOffset)("m_ContentSizeBonus", m_ContentSizeBonus);
}

void ContentRectSizeFilter::AutoSize() {
    std::erase(m_Children, Ref<Object>{});
    if (m_Children.empty()) {
        for (const auto& child : m_Content->Children()) m_Children.emplace_back(*child);
    }
    // Both corners start at zero, so the box always takes in that point: a child from 10 to 50
    // gives a width of 50, not 40.
    m_ChildTopRight = m_ChilBotLeft = {};
    for (const Ref<Object>& child : m_Children) {
        m_ChildTopRight = glm::max(m_ChildTopRight, TransformExtension::TopRight(*child));
        m_ChilBotLeft = glm::min(m_ChilBotLeft, TransformExtension::BotLeft(*child));
    }
    m_Content->size = m_ChildTopRight - m_ChilBotLeft + m_ContentSizeBonus;
}

void ContentRectSizeFilter::RepositionChildren() {
    AutoSize();
    // The top right corner less half the box is the middle of the box. From -10 to 50 the width is
    // 60, and 50 - 30 = 20, so the children move by -20 and span -30 to 30. The bonus is taken off
    // first because it is not part of the box.
    const Vec2 offCentre = m_ChildTopRight - (m_Content->Size() - m_ContentSizeBonus) / 2.f;
    for (const Ref<Object>& child : m_Children) child->position -= offCentre;
    // The stored corners date from before the move, so they are measured again.
    AutoSize();
}

void ContentRectSizeFilter::MoveContentToChild(int pIndex, bool /*pSmooth*/) {
    // With no list given, every index is refused until AutoSize has made one. A refused index
    // leaves m_Index and the position alone.
    if (pIndex < 0 || pIndex >= std::ssize(m_Children)) return LogError("Index is invalid");
    m_Index = pIndex;
    m_Content->position =
        TransformExtension::CovertAnchoredPosFromChildToParent(*m_Children[pIndex], *m_Content) -
        m_ChildPosOffset;
}

void UIGridScaler::Describe(Fields& fields) {
    fields("mGridLayoutGroup", mGridLayoutGroup);
    fields("autoScaleWidth", autoScaleWidth)("cellMinWidth", cellMinWidth)("cellMaxWidth", cellMaxWidth);
    fields("autoScaleHeight", autoScaleHeight)("cellMinHeight", cellMinHeight);
    fields("cellMaxHeight", cellMaxHeight);
}

void UIGridScaler::Validate() {
    if (!mGridLayoutGroup) mGridLayoutGroup = Get<Grid>();
    Vec2& cell = mGridLayoutGroup->cell;
    const Vec2 percent = GetObject().size / 100.f;
    // With a size of 400 and bounds of 10 and 25 percent, a cell of 150 becomes 100 and one of 20
    // becomes 40.
    const Vec2 bounded = glm::max(percent * Vec2{cellMinWidth, cellMinHeight},
                                  glm::min(cell, percent * Vec2{cellMaxWidth, cellMaxHeight}));
    if (autoScaleWidth) cell.x = bounded.x;
    if (autoScaleHeight) cell.y = bounded.y;
}

void AdjustGridLayoutCellSize::Describe(Fields& fields) {
    fields("expand", expand)("ratioMode", ratioMode)("cellRatio", cellRatio);
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
    Grid* grid = Get<Grid>();
    if (!grid || grid->columns <= 0) return;
    const auto count = static_cast<float>(grid->columns);
    // There is one gap fewer than there are cells. A width of 340 with padding of 10 on both
    // sides, 3 columns and spacing of 10 leaves 300, so each cell is 100 wide.
    const Vec2 room =
        GetObject().Size() - grid->padding.low - grid->padding.high - grid->spacing * (count - 1);
    const int axis = expand == Axis::X ? 0 : 1;
    grid->cell[axis] = room[axis] / count;
    if (ratioMode == RatioMode::Fixed) grid->cell[1 - axis] = grid->cell[axis] * cellRatio;
}

void ResolutionFixer::Describe(Fields& fields) {
    fields("camera", camera);
}

void ResolutionFixer::Match() {
    constexpr Vec2 kLeastView{10.8f, 19.2f};
    const Vec2 screen = Use<Display>().size;
    // A 1080 by 2400 screen gives 10.8 * 2400 / 1080 = 24, which keeps the width at 10.8. On a
    // wider one, such as 1920 by 1080, the least height of 19.2 holds. The inner max keeps a zero
    // width from being divided by.
    camera->height = std::max(kLeastView.y, kLeastView.x * screen.y / std::max(screen.x, 1.f));
}

}  // namespace tusk::framework
