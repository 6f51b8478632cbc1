/*
 * Runs the showing and hiding of a panel as coroutines: a signal and a hook, the effect if there
 * is one, a frame's wait, then the closing hook, the callback and the last signal. They are
 * started through CoroutineUtil and hold the panel by Ref, testing it after each wait that may
 * have outlived it. Hiding empties the panel's own stack before its effect plays, and a panel used
 * once is destroyed after a delay.
 */
#include "framework/panels/panel_controller.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "foundation/utilities.h"
#include "foundation/wait_util.h"

namespace tusk::framework {

TUSK_COMPONENT(PanelController);

namespace {

constexpr float kDiscardDelay = 0.1f;

/// An effect runs on its own panel, so that it ends with it.
Routine WaitFor(Ref<RunningRoutine> effect) {
    while (effect && effect->IsRunning()) co_await NextFrame();
}

}  // namespace

void PanelController::Describe(Fields& fields) {
    fields("useOnce", useOnce)("enableFXTransition", enableFXTransition);
    fields("isAlone", isAlone)("isFullScene", isFullScene).IfNamed("btnBack", btnBack);
    PanelStack::Describe(fields);
}

void PanelController::OnCreate() {
    PanelStack::OnCreate();
    if (btnBack) btnBack->onClick.Connect(this, [this] { BtnBack_Pressed(); });
}

void PanelController::OnDisable() {
    // Clears the state of a panel that was switched off by other means than Hide too.
    SetTransiting(false);
    mIsShowing = false;
}

void PanelController::OnDestroy() {
    // Otherwise the entry would still count in StackCount with no panel behind it.
    if (mParentPanel) std::erase(mParentPanel->panelStack, this);
}

void PanelController::Show(std::function<void()> pOnDidShow) {
    if (!GetObject().IsActiveSelf()) CoroutineUtil::StartCoroutine(Showing(this, std::move(pOnDidShow)));
}

void PanelController::Hide(std::function<void()> OnDidHide) {
    if (GetObject().IsActiveSelf()) CoroutineUtil::StartCoroutine(Hiding(this, std::move(OnDidHide)));
}

void PanelController::Back() {
    // The parent pops the deepest panel under its top, which need not be this one. A root has no
    // parent and passes the call to its top child, which comes back here through its own parent.
    if (mParentPanel) return mParentPanel->PopChildrenThenParent();
    if (TopPanel()) TopPanel()->Back();
}

bool PanelController::CanPop() const {
    // Looks one level down only: a lock on a child's child does not count.
    return !mIsLock &&
           std::ranges::none_of(panelStack, [](const auto& child) { return child && child->mIsLock; });
}

Canvas& PanelController::Canvas() const {
    // Looked up before its own canvas is added, so that a new one takes the order of the canvas
    // above it.
    const auto* nearest = GetObject().GetInParents<tusk::Canvas>();
    auto& own = GetObject().GetOrAdd<tusk::Canvas>();
    if (nearest) own.order = nearest->order;
    return own;
}

void PanelController::BeforeShowing() {
    SetTransiting(true);
    mIsShowing = true;
}

void PanelController::AfterHiding() {
    // It may have been shown again in the frame since it was switched off.
    if (GetObject().IsActiveSelf()) return;
    SetTransiting(false);
    mIsShowing = false;
    DiscardWhenSpent();
}

Routine PanelController::Showing(Ref<PanelController> panel, std::function<void()> done) {
    panel->onWillShow.Emit();
    panel->BeforeShowing();
    panel->GetObject().BringToFront();
    panel->SetActive(true);
    if (panel->enableFXTransition) {
        const Ref<RunningRoutine> effect = panel->StartRoutine(panel->IE_ShowFX());
        co_await WaitFor(effect);
    }
    co_await NextFrame();
    if (!panel) co_return;
    panel->AfterShowing();
    MiscExtension::Raise(done);
    panel->onDidShow.Emit();
}

Routine PanelController::Hiding(Ref<PanelController> panel, std::function<void()> done) {
    panel->onWillHide.Emit();
    panel->BeforeHiding();
    co_await HidingChildren(panel);
    // Catches children that were pushed while the last one was still hiding.
    if (panel) panel->PopAllPanels();
    if (panel && panel->enableFXTransition) {
        const Ref<RunningRoutine> effect = panel->StartRoutine(panel->IE_HideFX());
        co_await WaitFor(effect);
    }
    if (panel) panel->SetActive(false);
    // If the panel is shown again during this frame, AfterHiding leaves its state alone, but the
    // callback and onDidHide still follow.
    co_await NextFrame();
    if (!panel) co_return;
    panel->AfterHiding();
    MiscExtension::Raise(done);
    panel->onDidHide.Emit();
}

// Takes one child a frame from the top, without asking CanPop. Three children start to hide in
// three successive frames, and only the last is waited for until it is off.
Routine PanelController::HidingChildren(Ref<PanelController> panel) {
    Ref<PanelController> child;
    while (panel && panel->StackCount() > 0) {
        child = panel->Pop();
        if (child) child->Hide();
        if (panel->StackCount() > 0) co_await NextFrame();
    }
    while (child && child->GetObject().IsActiveSelf()) co_await NextFrame();
}

void PanelController::SetTransiting(bool transiting) {
    const bool changed = std::exchange(mIsTransiting, transiting) != transiting;
    // CanvasGroup adds a PointerGroup where there is none, so a panel without effects is spared
    // one.
    if (changed && enableFXTransition) CanvasGroup().interactable = !transiting;
}

void PanelController::DiscardWhenSpent() {
    if (!useOnce) return;
    tween::Delay(this, kDiscardDelay, [this] {
        // Tested when the delay ends, so a panel that was stacked or shown again meanwhile is
        // kept.
        const bool stacked = mParentPanel && mParentPanel->Contains(this);
        if (!stacked && !GetObject().IsActiveSelf()) GetObject().Destroy();
    });
}

void TransitionFX::TransitMidToRight(float /*pTime*/) const {
    Object& object = panel->GetObject();
    const float rootWidth = panel->GetRootPanel().GetObject().Size().x;
    // With a root 1000 wide and a panel 400 wide with its pivot at 0.5, x is 500 + 200 = 700,
    // which puts the panel's left edge at 500, half the root's width.
    object.position.x = rootWidth / 2 + object.Size().x * (1 - object.pivot.x);
}

}  // namespace tusk::framework
