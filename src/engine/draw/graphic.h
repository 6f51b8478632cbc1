/// A component that puts something on screen, on the field or on a canvas alike.
#pragma once

#include "engine/core/component.h"

namespace tusk {

class Graphic : public Component {
public:
    Color color;
};

}  // namespace tusk
