/*
 * Sorts quads into batches as they arrive, keeping each batch's quads side by side in one vector,
 * in the order of the batches. A quad may join an earlier batch only if that does not put it
 * beneath something it should cover.
 */
#include "engine/draw/draw_list.h"

namespace tusk {
namespace {

void Include(Rect& bounds, Vec2 point) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
}

}  // namespace

void DrawList::Reset(Vec2 size) {
    screenSize = size;
    background = kBlack;
    batches.clear();
    offscreens.clear();
    quads.clear();
    deferred.clear();
    prepared.clear();
}

void DrawList::Add(const Material& material, const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) Include(bounds, corner.position);

    const auto batch = BatchFor(material, bounds);
    Include(batch->bounds, bounds.min);
    Include(batch->bounds, bounds.max);
    quads.insert(quads.begin() + static_cast<std::ptrdiff_t>(batch->firstQuad + batch->quadCount++), quad);
    // The insertion pushed later quads along. With batches at 0 and 3, a fourth quad in the first
    // moves the second to 4.
    for (auto later = batch + 1; later != batches.end(); ++later) ++later->firstQuad;
}

void DrawList::AddDeferred() {
    for (const auto& [material, quad] : deferred) Add(material, quad);
    deferred.clear();
}

std::vector<DrawList::Batch>::iterator DrawList::BatchFor(const Material& material, const Rect& bounds) {
    constexpr std::ptrdiff_t kLookBack = 8;
    // Batches that already belong to a texture are closed to new quads.
    const auto first = batches.begin() + (offscreens.empty() ? 0 : offscreens.back().endBatch);
    for (auto batch = batches.end(); batch != first && batches.end() - batch < kLookBack;) {
        if ((--batch)->material == material) return batch;
        // Going further back would draw the quad under this batch.
        if (batch->bounds.Overlaps(bounds)) break;
    }
    return batches.insert(batches.end(), {material, quads.size(), 0, bounds});
}

}  // namespace tusk
