/// Components that size a container, a grid's cells or a camera's view to the room that there is.
#pragma once

#include "engine/draw/view.h"
#include "engine/ui/layout.h"

namespace tusk::framework {

/// Fits a container round its children, wherever they were put.
class ContentRectSizeFilter final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The children are listed the first time, and that list is kept.
    void AutoSize();
    /// Centres them in the container too.
    void RepositionChildren();
    /// At once, smooth or not.
    void MoveContentToChild(int pIndex, bool pSmooth = false);

    int Index() const { return m_Index; }

private:
    Ref<Object> m_Content;
    std::vector<Ref<Object>> m_Children;
    int m_Index = 0;
    Vec2 m_ChildPosOffset{}, m_ContentSizeBonus{};
    Vec2 m_ChildTopRight{}, m_ChilBotLeft{};
};

/// Keeps a grid's cells between two percentages of its own size. Where those cross, the lower wins.
class UIGridScaler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate();

    Ref<Grid> mGridLayoutGroup;
    bool autoScaleWidth = false;
    float cellMinWidth = 0, cellMaxWidth = 0;
    bool autoScaleHeight = false;
    float cellMinHeight = 0, cellMaxHeight = 0;

private:
    void OnEnable() override { Validate(); }
};

/// Sizes the cells of its object's Grid so that `columns` of them just span it along one axis.
class AdjustGridLayoutCellSize final : public Component {
public:
    enum class Axis { X, Y };
    friend constexpr auto NamesOf(Axis) { return std::array{"X", "Y"}; }

    enum class RatioMode { Free, Fixed };
    friend constexpr auto NamesOf(RatioMode) { return std::array{"Free", "Fixed"}; }

    void Describe(Fields& fields) override;
    void UpdateCellSize();

    Axis expand = Axis::X;
    RatioMode ratioMode = RatioMode::Free;
    float cellRatio = 1;  ///< Of the other side to that one, when it is fixed.

private:
    void OnStart() override { UpdateCellSize(); }
    void OnFrame() override { UpdateCellSize(); }
};

/// Widens a camera's view on a screen narrower than 9:16, so that it always shows the same width.
class ResolutionFixer final : public Component {
public:
    void Describe(Fields& fields) override;
    void Match();

    Ref<Camera> camera;

private:
    void OnEnable() override { Match(); }
};

}  // namespace tusk::framework
