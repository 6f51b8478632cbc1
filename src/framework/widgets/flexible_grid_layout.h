/// A grid that works out its rows, columns and cell size from how many children it has.
#pragma once

#include "engine/ui/layout.h"

namespace tusk::framework {

/// It sets its object's `size` to the height of its rows and no width, so stretch that sideways.
class FlexibleGridLayout final : public LayoutGroup {
public:
    enum class Alignment { Horizontal, Vertical };
    friend constexpr auto NamesOf(Alignment) { return std::array{"Horizontal", "Vertical"}; }

    /// The first three make a grid that is nearly square, and fit the cells to the room.
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns, FixedBoth };
    friend constexpr auto NamesOf(FitType) {
        return std::array{"Uniform", "Width", "Height", "FixedRows", "FixedColumns", "FixedBoth"};
    }

    enum class ChildAlignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    friend constexpr auto NamesOf(ChildAlignment) {
        return std::array{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                          "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    }

    void Describe(Fields& fields) override;

    Alignment alignment = Alignment::Horizontal;
    FitType fitType = FitType::Uniform;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    int columns = 0;
    int rows = 0;
    Vec2 cellSize{};
    bool fitX = false;
    bool fitY = false;
    bool NudgeLastItemsOver = false;  ///< Moves a short last row along by half a cell.

private:
    void Arrange() override;
    size_t Fingerprint() const override;

    void CountCells(int children);
    void FitCells();
    /// Of a child's top left corner, measured right and down from the grid's own.
    Vec2 OffsetOf(int index, int children) const;
};

}  // namespace tusk::framework
