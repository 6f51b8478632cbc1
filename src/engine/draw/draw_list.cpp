#include "engine/draw/draw_list.h"

namespace tusk {

void DrawList::Reset(Vec2 size) {
    screenSize = size;
    background = kBlack;
    batches.clear();
    quads.clear();
    deferred.clear();
}

void DrawList::AddDeferred() {
    for (const auto& [material, quad] : deferred) Add(material, quad);
    deferred.clear();
}

}  // namespace tusk
