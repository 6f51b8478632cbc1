#include "hud/tutorial/close_coutter.h"

#include "engine/content/fields.h"

namespace tusk {
namespace {

constexpr float kShrinkPerFrame = 0.05f;

}  // namespace

TUSK_COMPONENT(CloseCoutter);

void CloseCoutter::Describe(Fields& fields) {
    fields("close", close)("panelCoutter", panelCoutter)("bgCoutter", bgCoutter)("txtTutorial", txtTutorial);
}

void CloseCoutter::OnCreate() {
    close->onClick.Connect(this, [this] { StartRoutine(closePanel()); });
}

// The battle can be tapped again at once, while the panel is still shrinking.
Routine CloseCoutter::closePanel() {
    close->interactable = false;
    bgCoutter->Get<Blocker>()->SetEnabled(false);
    txtTutorial->SetActive(true);
    while (panelCoutter->scale.x > 0) {
        bgCoutter->opacity = panelCoutter->scale.x;
        panelCoutter->scale = Vec2(std::max(0.f, panelCoutter->scale.x - kShrinkPerFrame));
        co_await NextFrame();
    }
    SetActive(false);
}

}  // namespace tusk
