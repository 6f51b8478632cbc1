/*
 * Turns a list of units into ranks of posts. LineUp sorts the waiting units by NumberOder and cuts
 * each group into ranks, and PlaceRank spreads one rank along y. The pivot runs on from rank to
 * rank and group to group, so lower groups stand at larger x.
 */
#include "battle/formation.h"

#include <span>

#include "battle/units/unit.h"

namespace tusk {
namespace {

constexpr int kGroupCount = 10;
constexpr int kRankWidth = 5;  ///< In units of width 1.
constexpr float kRankDepth = 5;
constexpr float kFileSpacing = 2.5f;

void PlaceRank(std::span<Unit* const> rank, float width, Vec2 pivot) {
    const auto count = static_cast<float>(rank.size());
    const float gap = width / 2 + (kRankWidth - width * count) / (count + 1);
    float y = pivot.y + kRankWidth / 2.f - gap;
    for (Unit* unit : rank) {
        unit->moveTarget = {pivot.x, y};
        unit->move = true;
        y -= gap + kFileSpacing * width;
    }
}

}  // namespace

void LineUp(const DataInGame::Units& units, Vec2 pivot) {
    std::array<std::vector<Unit*>, kGroupCount> groups;
    for (const Ref<Unit>& unit : units) {
        const int group = unit->NumberOder;
        if (group >= 0 && group < kGroupCount && !unit->checkAttack) groups[group].push_back(unit.Get());
    }
    for (std::span<Unit* const> waiting : groups) {
        if (waiting.empty()) continue;
        // The first unit's width serves for its whole group. The clamp keeps the division below
        // from a zero divisor and gives each rank at least one unit, so the loop ends. Five units
        // of width 2 stand as 2, 2 and 1.
        const int width = std::clamp(waiting.front()->width, 1, kRankWidth);
        while (!waiting.empty()) {
            const size_t count = std::min<size_t>(kRankWidth / width, waiting.size());
            PlaceRank(waiting.first(count), static_cast<float>(width), pivot);
            waiting = waiting.subspan(count);
            pivot.x -= kRankDepth * static_cast<float>(width);
        }
    }
}

}  // namespace tusk
