/// The overview of the classes in the first game. The guide switches it on, and waits for it to be closed.
#pragma once

#include "engine/ui/button.h"

namespace tusk {

class CloseCoutter final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsClosed() const { return !close->interactable; }

private:
    void OnCreate() override;
    Routine closePanel();

    Ref<Button> close;
    Ref<Object> panelCoutter, bgCoutter, txtTutorial;
};

}  // namespace tusk
