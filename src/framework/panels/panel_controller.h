/// A panel, which is also the stack of its own child panels.
#pragma once

#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "framework/panels/panel_stack.h"

namespace tusk::framework {

/// Register a derived panel with TUSK_COMPONENT, or it cannot be copied from a template.
class PanelController : public PanelStack {
public:
    void Describe(Fields& fields) override;

    /// A panel that is switched on ignores Show, one that is off ignores Hide, and the callback is then
    /// never called. Nor is it for a panel that is destroyed first.
    virtual void Show(std::function<void()> pOnDidShow = {});
    virtual void Hide(std::function<void()> OnDidHide = {});

    /// Closes the deepest open panel of the stack that it is in.
    virtual void Back();
    void BtnBack_Pressed() { Back(); }

    /// Called once on every copy that a stack makes.
    virtual void Init() {}

    void Lock(bool pLock) { mIsLock = pLock; }
    /// Not while it or a panel in its own stack is locked.
    bool CanPop() const;

    bool IsShowing() const { return mIsShowing; }
    bool IsTransiting() const { return mIsTransiting; }
    bool IsLock() const { return mIsLock; }
    bool IsActiveAndEnabled() const { return IsRunning(); }

    /// -100 on top of its stack and 100 below. Drawing goes by the order of siblings, which Show sets.
    float Depth() const { return depth; }

    /// Both are added to its object if it has none.
    PointerGroup& CanvasGroup() const { return GetObject().GetOrAdd<PointerGroup>(); }
    tusk::Canvas& Canvas() const;

    bool useOnce = false;             ///< It is destroyed once it is hidden and in no stack.
    bool enableFXTransition = false;  ///< It plays its effects, and ignores the pointer meanwhile.
    bool isAlone = false;             ///< PushPanelToTop switches the panels under it off.
    bool isFullScene = false;
    Ref<Button> btnBack;
    Signal<> onWillShow, onWillHide, onDidShow, onDidHide;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void BeforeShowing();
    virtual Routine IE_ShowFX() { co_return; }
    virtual void AfterShowing() { SetTransiting(false); }

    virtual void BeforeHiding() { SetTransiting(true); }
    virtual Routine IE_HideFX() { co_return; }
    virtual void AfterHiding();

private:
    friend class PanelStack;

    // These outlive the panel's being switched off, and may outlive the panel.
    static Routine Showing(Ref<PanelController> panel, std::function<void()> done);
    static Routine Hiding(Ref<PanelController> panel, std::function<void()> done);
    static Routine HidingChildren(Ref<PanelController> panel);

    void SetTransiting(bool transiting);
    void DiscardWhenSpent();

    bool mIsShowing = false;
    bool mIsTransiting = false;
    bool mIsLock = false;
    float depth = 0;
};

/// Moves a panel to where a transition would leave it. It is instant, whatever the time asked for.
class TransitionFX {
public:
    TransitionFX(PanelController& pPanel, Vec2 defaultPosition)
        : panel(pPanel), mDefaultAnchoredPosition(defaultPosition) {}

    void TransitLeftToMid(float /*pTime*/) const {
        panel->GetObject().position.x = mDefaultAnchoredPosition.x;
    }
    /// To just beyond the right edge of the root stack.
    void TransitMidToRight(float pTime) const;
    void Fade(float /*pFrom*/, float /*pTo*/, float /*pTime*/) const { panel->GetObject().opacity = 1; }

private:
    Ref<PanelController> panel;
    Vec2 mDefaultAnchoredPosition;
};

}  // namespace tusk::framework
