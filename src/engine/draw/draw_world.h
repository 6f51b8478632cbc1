/// The pass that turns the scene into a list of quads. It needs no window, and changes nothing.
#pragma once

namespace tusk {

class DrawList;
class World;

/// Replaces the list with the field, as the camera sees it, and then every canvas.
void DrawWorld(World& world, DrawList& list);

}  // namespace tusk
