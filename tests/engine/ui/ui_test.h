/// The fixture of the toolkit's tests: a screen, in a paused game, since no widget may need game time.
#pragma once

#include "support/pointer_input.h"
#include "support/world_test.h"

namespace tusk {

class UiTest : public WorldTest {
protected:
    UiTest() { Time().scale = 0; }

    Object& Add(const std::string& yaml) { return Build(yaml, &screen); }
    Object& Named(std::string_view path) const { return *Ref(screen.Find(path)); }

    Object& screen = Build("use: ui/screen");
};

}  // namespace tusk
