/// Components that place their object's children, or size it to what it holds. They notice changes by
/// themselves, before the frame is drawn.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"

namespace tusk {

class Layout : public Component {
public:
    /// Lays out now, inner layouts first, for code that needs the positions within this frame.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

    virtual void Arrange() = 0;
    /// A hash of all that Arrange depends on.
    virtual size_t Fingerprint() const = 0;

private:
    void OnLateFrame() override;

    size_t arranged = 0;
};

/// Room inside an edge. Content writes `[left, top, right, bottom]`, or one number.
struct Padding {
    Vec2 low{}, high{};
};

void ReadValue(const Data& data, Padding& value);

/// What rows, columns and grids share. A child takes no room if it is hidden or has no size, and one
/// that stretches both ways is left alone, as a backdrop. A child's scale does not count.
class LayoutGroup : public Layout {
public:
    void Describe(Fields& fields) override;

    Vec2 spacing{};
    Padding padding;
    Align align = Align::Centre;
    bool fit = false;  ///< Grows and shrinks about its pivot to hold its children.

protected:
    size_t Fingerprint() const override;

    std::vector<Object*> Members() const;
    /// Its rectangle within the padding.
    Rect Room() const;
    void FitTo(int axis, float length) const;
    /// Puts a child's bottom left corner on a point of its parent's, whatever its anchors and pivot.
    static void PlaceCorner(Object& child, Vec2 corner);
};

/// A Row or a Column.
class Stack : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    bool shrink = false;  ///< Draws labels smaller rather than let them overflow.

protected:
    explicit Stack(int axis) : axis(axis) {}

    void Arrange() override;

private:
    int axis;
    float length = 0;
};

/// From left to right.
class Row final : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column final : public Stack {
public:
    Column() : Stack(1) {}
};

/// In reading order, each child in the middle of its cell.
class Grid final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    int columns = 0;  ///< At 0, as many as there is room for.
    Vec2 cell{};      ///< Children are given this size; at zero the cells take the first child's.

protected:
    void Arrange() override;
    size_t Fingerprint() const override;
};

/// Keeps its object the size of its Text, so that a row or a column can place it.
class FitText final : public Layout {
public:
    void Describe(Fields& fields) override;

    bool keepWidth = false;  ///< The text wraps, and only the height follows it.

protected:
    void Arrange() override;
    size_t Fingerprint() const override;
};

/// An Image that a template may leave empty: without a picture it draws nothing and takes no room.
class Icon final : public Image {
public:
    Icon() { fit = Fit::Contain; }

    void Draw(Painter& painter) const override;
};

}  // namespace tusk
