/*
 * Turns pushes and pops on a list of panels into Show and Hide calls. A popped panel leaves the
 * list at once and may still be playing its hiding effect, so what is visible and what is stacked
 * can differ for a while. The parent links join the stacks into a tree: searches for the root and
 * for the deepest open panel walk it, and news of a shown or hidden child climbs it, resetting
 * depths on the way.
 */
#include "framework/panels/panel_stack.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "foundation/utilities.h"
#include "framework/panels/panel_controller.h"

namespace tusk::framework {

TUSK_COMPONENT(PanelStack);

namespace {

constexpr float kCoveredDepth = 100;
constexpr float kTopDepth = -100;

std::string Signed(const Object& object, std::string_view color, std::string_view message) {
    return fmt::format("<color={}><b>[{}]:</b></color> {}", color, object.name, message);
}

}  // namespace

void PanelStack::Describe(Fields& fields) {
    fields.IfNamed("mParentPanel", mParentPanel);
}

void PanelStack::OnCreate() {
    if (mParentPanel) return;
    PanelController* nearest = GetObject().GetInParents<PanelController>();
    // A panel must not be its own parent, or GetRootPanel and the child notices would recurse
    // without end.
    if (nearest && &nearest->GetObject() != &GetObject()) mParentPanel = nearest;
}

PanelController* PanelStack::TopPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back().Get();
}

/// From 1 at the bottom, and 0 for one that is not there. Of two entries for one panel the higher counts.
int PanelStack::PlaceOf(const PanelStack* panel) const {
    int place = StackCount();
    while (place > 0 && panelStack[place - 1].Get() != panel) --place;
    return place;
}

bool PanelStack::Contains(const PanelStack* panel) const {
    return panel && PlaceOf(panel) > 0;
}

int PanelStack::Index() const {
    // In a stack of three the bottom panel has place 1 and gives 3 - 1 = 2, and the top gives 0.
    return mParentPanel ? mParentPanel->StackCount() - mParentPanel->PlaceOf(this) : 0;
}

PanelStack& PanelStack::GetRootPanel() {
    return mParentPanel ? mParentPanel->GetRootPanel() : *this;
}

PanelStack& PanelStack::GetHighestPanel() {
    return TopPanel() ? TopPanel()->GetHighestPanel() : *this;
}

PanelController& PanelStack::PanelFor(PanelController& wanted) {
    const bool isTemplate = ComponentExtension::IsPrefab(wanted.GetObject());
    if (!isTemplate && !wanted.useOnce) return wanted;
    if (!isTemplate) LogWarning("One time use panel should be prefab!");

    PanelController& copy = *Ref(Instantiate(wanted.GetObject(), &GetObject()).Get<PanelController>());
    // Show ignores a panel that is switched on, so a copy has to start switched off.
    copy.SetActive(false);
    copy.Init();
    // Filed under the serial of the original, since GetCachedPanel is asked with that. A later
    // copy replaces the earlier one.
    if (wanted.useOnce) mCachedOnceUsePanels[wanted.Serial()] = copy;
    return copy;
}

// With keepCurrentInStack the previous panel is hidden but keeps its entry, so that ShowTop can
// bring it back. Without it, the entry is popped just before the new one goes in.
void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    PanelController* previous = TopPanel();
    if (!panel || panel == previous) return;
    if (onlyInactivePanel && panel->GetObject().IsActiveSelf() && Contains(panel)) return;
    if (previous && !previous->CanPop()) return PushPanelToTop(panel);

    panel->mParentPanel = this;
    // The new panel is held by Ref because this may run only after the previous one has hidden; if
    // it is gone by then, nothing is pushed.
    const auto replaceTop = [this, next = Ref(panel), keepCurrentInStack] {
        if (!keepCurrentInStack) Pop();
        if (next) PushAndShow(*next);
    };
    if (previous && previous->IsShowing()) {
        previous->Hide([self = Ref(this), previous, replaceTop, sameTimePopAndPush] {
            // Tested before replaceTop, which reaches the stack through a bare pointer.
            if (!self) return;
            if (!sameTimePopAndPush) replaceTop();
            self->OnAnyChildHide(previous);
        });
        if (!sameTimePopAndPush) return;
    }
    replaceTop();
}

void PanelStack::PopPanel(bool actionSameTime) {
    if (!TopPanel() || !TopPanel()->CanPop()) return;
    // Not null, as TopPanel was just tested. It is off the stack before it hides, so ShowTop
    // already sees the panel beneath.
    PanelController* popped = Pop();
    if (popped->IsShowing()) {
        popped->Hide([self = Ref(this), popped, actionSameTime] {
            if (!self) return;
            if (!actionSameTime) self->ShowTop();
            self->OnAnyChildHide(popped);
        });
        if (!actionSameTime) return;
    }
    ShowTop();
}

void PanelStack::PushPanelToTop(PanelController* panel) {
    if (!panel || panel == TopPanel()) return;
    // Done before PushAndShow, which would put the new panel among those freed.
    if (panel->isAlone) ComponentExtension::Free(panelStack);
    PushAndShow(*panel);
}

void PanelStack::PopAllThenPush(PanelController* panel) {
    PopAllPanels();
    // What is left by now is empty or has a top that cannot pop, which PushPanel then covers.
    PushPanel(panel, false, true, true);
}

void PanelStack::PopTillOneLeft() {
    PanelController* last = PopDownTo(1);
    ShowTop();
    if (last) OnAnyChildHide(last);
}

void PanelStack::PopTillNoPanel(PanelController* panel) {
    if (!Contains(panel)) return;
    // For a panel at place 2 this keeps one entry, where PopTillPanel keeps two and so the panel
    // itself.
    PopDownTo(PlaceOf(panel) - 1);
    ShowTop();
    OnAnyChildHide(panel);
}

void PanelStack::PopTillPanel(PanelController* panel) {
    if (!Contains(panel)) return;
    PopDownTo(PlaceOf(panel));
    ShowTop();
    OnAnyChildHide(panel);
}

void PanelStack::PopAllPanels() {
    if (PanelController* last = PopDownTo(0)) OnAnyChildHide(last);
}

void PanelStack::PopChildrenThenParent() {
    PanelController* top = TopPanel();
    if (top && top->TopPanel()) return top->PopChildrenThenParent();
    // If the deepest panel cannot pop, nothing closes; its parent is not tried instead.
    if (top) PopPanel(true);
}

// The stacks above hear of it first. An override that does not call this one cuts them off and
// leaves the depths as they were.
void PanelStack::OnAnyChildHide(PanelController* panel) {
    if (mParentPanel) mParentPanel->OnAnyChildHide(panel);
    ReorderDepths();
}

void PanelStack::OnAnyChildShow(PanelController* panel) {
    if (mParentPanel) mParentPanel->OnAnyChildShow(panel);
    ReorderDepths();
}

void PanelStack::Log(std::string_view pMessage) const {
    tusk::Log(LogLevel::Info, Signed(GetObject(), "yellow", pMessage));
}

void PanelStack::LogError(std::string_view pMessage) const {
    tusk::Log(LogLevel::Error, Signed(GetObject(), "red", pMessage));
}

void PanelStack::PushAndShow(PanelController& panel) {
    panelStack.emplace_back(panel);
    panel.mParentPanel = this;
    // Does nothing if the panel is already on, but the stacks are told either way.
    panel.Show();
    OnAnyChildShow(&panel);
}

// Only takes the entry off; hiding the panel is left to the caller.
PanelController* PanelStack::Pop() {
    PanelController* top = TopPanel();
    if (!panelStack.empty()) panelStack.pop_back();
    // One that was hidden under another has no hiding left to end it.
    if (top && !top->GetObject().IsActiveSelf()) top->DiscardWhenSpent();
    return top;
}

// With A, B, C, D from the bottom, B and D locked and `keep` 1, D is set aside, C is hidden and B
// is set aside. They were collected from the top down, so they go back reversed, giving A, B, D.
// The result is B, or null if no panel was taken.
PanelController* PanelStack::PopDownTo(int keep) {
    std::vector<Ref<PanelController>> locked;
    PanelController* last = nullptr;
    while (StackCount() > keep) {
        PanelController* popped = Pop();
        if (!popped) continue;
        last = popped;
        if (popped->CanPop()) {
            popped->Hide();
        } else {
            locked.emplace_back(popped);
        }
    }
    panelStack.insert(panelStack.end(), locked.rbegin(), locked.rend());
    return last;
}

void PanelStack::ShowTop() {
    PanelController* top = TopPanel();
    // A top that was only covered is still showing and needs neither Show nor a notice.
    if (!top || top->IsShowing()) return;
    top->Show();
    OnAnyChildShow(top);
}

void PanelStack::ReorderDepths() const {
    for (const Ref<PanelController>& panel : panelStack) {
        // Compared by panel and not by place, so a second, lower entry of the top panel does not
        // overwrite its depth.
        if (panel) panel->depth = panel == TopPanel() ? kTopDepth : kCoveredDepth;
    }
}

}  // namespace tusk::framework
