/// A window on something larger, which is dragged, flung or wheeled past it.
#pragma once

#include <optional>

#include "engine/content/enum_names.h"
#include "engine/ui/pointer.h"

namespace tusk {

/// What happens when the content is pulled past its end.
enum class ScrollEdges { Elastic, Clamped, Free };
constexpr auto NamesOf(ScrollEdges) {
    return std::array{"Elastic", "Clamped", "Free"};
}

/// Moves `content` within the rectangle of the content's parent; a Mask there hides the rest. Content
/// that is too small to scroll rests on the side of its pivot. It all runs on real time.
class ScrollView final : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    /// Brings a descendant of the content as near to the middle as the ends allow.
    void ScrollTo(const Object& object, bool animated = false);

    /// From 0 at the left and the top, to 1 at the right and the bottom.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress);

    /// The pages are the content's visible children. An index beyond them means the nearest.
    int Page() const { return page; }
    void GoToPage(int index, bool animated = true);

    void StopMovement();
    bool IsDragging() const { return dragging; }

    Signal<> onScrolled;  ///< Late in a frame in which the content moved, whoever moved it.
    Signal<int> onPageChanged;

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollEdges edges = ScrollEdges::Elastic;
    bool inertia = true;
    bool paging = false;    ///< It always comes to rest on a page.
    float wheelStep = 140;  ///< For a notch.
    Vec2 velocity{};

protected:
    void OnDisable() override { StopMovement(); }

    bool TakesDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool TakesWheel() const override { return true; }
    void OnWheel(const PointerEvent& event) override;

private:
    void OnLateFrame() override;

    void Glide();
    void Coast();
    void TurnPageAfterDrag();
    void HeadFor(Vec2 position, bool animated);
    void RefreshLayout() const;

    /// The positions that the content may rest at.
    Rect Range() const;
    /// The content's position that has an object in the middle.
    Vec2 Centring(const Object& object) const;
    /// 1 for each axis that scrolls, and 0 for the other.
    Vec2 Axes() const { return {horizontal, vertical}; }
    std::vector<Object*> Pages() const;

    std::optional<Vec2> destination;
    Vec2 dragStart{};  ///< Of the content.
    Vec2 dragTravel{};
    Vec2 lastPosition{};
    int page = 0;
    bool dragging = false;
};

/// Scrolls, at once, every view around the object that does not show all of it.
void ScrollIntoView(const Object& object);

}  // namespace tusk
