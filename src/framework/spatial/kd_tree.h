/// Finds the nearest of many components without asking each one. It refers to them and owns none.
///
/// The tree knows where its items were when they were last inserted: call UpdatePositions after they
/// move. An item is where its object is, at a depth of 0, unless it has a `Vec3 Position() const`.
/// The tree is not balanced, so items added in sorted order are slow to search.
#pragma once

#include <array>
#include <limits>
#include <stdexcept>

#include "engine/core/component.h"
#include "framework/math/vec3.h"

namespace tusk::framework {

template <std::derived_from<Component> T>
class KdTree {
public:
    using Match = std::function<bool(T&)>;

    /// In 2D only the ground plane counts: x and z.
    explicit KdTree(bool just2D = false) : just2D(just2D) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }

    /// In the order added. One that was destroyed reads as none until the next rebuild drops it.
    T* operator[](int key) const { return items.at(static_cast<size_t>(key)).Get(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    std::vector<Ref<T>> ToList() const { return items; }

    void Add(T& item) {
        const int added = Count();
        KdNode node{.position = PositionOf(item)};
        for (int at = 0; at != added; ++node.level) {
            int& child = nodes[at].children[nodes[at].SideOf(node.position, AxisAt(node.level))];
            if (child == kNone) child = added;
            at = child;
        }
        nodes.push_back(node);
        items.emplace_back(item);
    }

    void AddAll(const auto& list) {
        for (const auto& item : list) {
            if (item) Add(*item);
        }
    }

    void Clear() {
        items.clear();
        nodes.clear();
    }

    // Every removal rebuilds the tree.

    void RemoveEle(const T& item) {
        const auto found = std::find(items.begin(), items.end(), &item);
        if (found != items.end()) RemoveAt(static_cast<int>(found - items.begin()));
    }

    void RemoveAt(int index) {
        items.at(static_cast<size_t>(index)) = nullptr;
        UpdatePositions();
    }

    void RemoveAll(const Match& match) {
        std::erase_if(items, Living(match));
        UpdatePositions();
    }

    T* Find(const Match& match) const {
        const auto found = std::ranges::find_if(items, Living(match));
        return found == items.end() ? nullptr : found->Get();
    }

    KdTree FindAll(const Match& match) const {
        KdTree found(just2D);
        for (const Ref<T>& item : items) {
            if (item && match(*item)) found.Add(*item);
        }
        return found;
    }

    int CountAll(const Match& match) const {
        return static_cast<int>(std::ranges::count_if(items, Living(match)));
    }

    void UpdatePositions() {
        nodes.clear();
        AddAll(std::exchange(items, {}));
    }

    /// For calling every frame: rebuilds at most `rate` times a second.
    void UpdatePositions(float rate) {
        const double now = Time().sinceScreenLoad;
        // A new screen sets that clock back.
        if (now >= lastUpdate && now - lastUpdate < 1 / rate) return;
        lastUpdate = now;
        UpdatePositions();
    }

    /// The nearest item that is less than `nearestDist` away, or none.
    T* FindClosest(Vec3 position, float nearestDist = std::numeric_limits<float>::max()) {
        const int best = Search(Flattened(position), nearestDist * nearestDist);
        return best == kNone ? nullptr : items[best].Get();
    }

    /// Every item that the search for the nearest had to look at, in that order: a rough neighbourhood
    /// that always holds the nearest, however far away it is. The distance is not a limit here.
    std::vector<T*> FindClose(Vec3 position, float /*nearestDist*/ = 0) {
        FindClosest(position);
        std::vector<T*> examined;
        for (const int at : open) {
            if (items[at]) examined.push_back(items[at].Get());
        }
        return examined;
    }

    /// Running averages over the searches that found something: how many items each looked at, and how
    /// deep in the tree its answer was.
    float AverageSearchLength = 0;
    float AverageSearchDeep = 0;

private:
    static constexpr int kNone = -1;

    /// `nodes[i]` places `items[i]`, and the first is the root.
    struct KdNode {
        int SideOf(Vec3 point, int axis) const { return point[axis] < position[axis] ? 0 : 1; }

        Vec3 position{};
        int level = 0;
        std::array<int, 2> children{kNone, kNone};  ///< Below its position on its axis, and not below.
    };

    static auto Living(const Match& match) {
        return [&match](const Ref<T>& item) { return item && match(*item); };
    }

    int AxisAt(int level) const { return just2D ? level % 2 * 2 : level % 3; }
    Vec3 Flattened(Vec3 point) const { return {point.x, just2D ? 0 : point.y, point.z}; }

    Vec3 PositionOf(const T& item) const {
        if constexpr (requires { Vec3(item.Position()); }) {
            return Flattened(item.Position());
        } else {
            return Flattened(Vec3(item.GetObject().WorldPosition(), 0));
        }
    }

    /// Breadth first. `limit` is a squared distance, and shrinks as nearer items turn up.
    int Search(Vec3 point, float limit) {
        open.clear();
        open.reserve(nodes.size());
        if (!nodes.empty()) open.push_back(0);

        int best = kNone;
        for (size_t next = 0; next < open.size(); ++next) {
            const int at = open[next];
            const KdNode& node = nodes[at];
            const Vec3 squares = (node.position - point) * (node.position - point);
            if (const float squared = squares.x + squares.y + squares.z; squared < limit && items[at]) {
                best = at;
                limit = squared;
            }
            const int axis = AxisAt(node.level);
            const int side = node.SideOf(point, axis);
            if (node.children[side] != kNone) open.push_back(node.children[side]);
            if (node.children[1 - side] != kNone && squares[axis] < limit)
                open.push_back(node.children[1 - side]);
        }

        if (best != kNone) {
            AverageSearchLength = (AverageSearchLength * 99 + static_cast<float>(open.size())) / 100;
            AverageSearchDeep = (AverageSearchDeep * 99 + static_cast<float>(nodes[best].level)) / 100;
        }
        return best;
    }

    std::vector<Ref<T>> items;
    std::vector<KdNode> nodes;
    std::vector<int> open;  ///< The search's queue, kept so that a search allocates nothing.
    double lastUpdate = -1;
    bool just2D;
};

}  // namespace tusk::framework
