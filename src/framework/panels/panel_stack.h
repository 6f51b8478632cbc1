/// Navigation between panels: pushing one hides or covers the one before it, and popping brings that
/// back. A stack refers to its panels, which their objects own.
#pragma once

#include <map>

#include "engine/core/component.h"

namespace tusk::framework {

class PanelController;

/// An operation on no panel, on an empty stack or on a panel that is not in it does nothing.
class PanelStack : public Component {
public:
    void Describe(Fields& fields) override;

    PanelController* TopPanel() const;
    int StackCount() const { return static_cast<int>(panelStack.size()); }
    bool Contains(const PanelStack* panel) const;

    /// How many panels lie above this one in its parent's stack.
    int Index() const;
    /// Its place in its parent's stack, from 1 at the bottom.
    int PanelOrder() const { return mParentPanel ? mParentPanel->StackCount() - Index() : 1; }

    PanelStack& GetRootPanel();
    PanelStack& GetHighestPanel();

    /// The panel to push for `pPanel`: a fresh copy of one that is used once, itself if it is in the
    /// screen, and for a template a copy that also takes the template's place in the reference.
    template <class T>
    T* CreatePanel(Ref<T>& pPanel) {
        if (!pPanel) return nullptr;
        T& panel = static_cast<T&>(PanelFor(*pPanel));
        if (!pPanel->useOnce) pPanel = panel;
        return &panel;
    }

    /// The latest copy of a panel that is used once, or none; any other panel is its own answer.
    template <class T>
    T* GetCachedPanel(T& pOriginal) const {
        if (!pOriginal.useOnce) return &pOriginal;
        const auto found = mCachedOnceUsePanels.find(pOriginal.Serial());
        return found == mCachedOnceUsePanels.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    template <class T>
    T* PushPanel(Ref<T>& pPanel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                 bool sameTimePopAndPush = true) {
        T* panel = CreatePanel(pPanel);
        PushPanel(panel, keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return panel;
    }

    template <class T>
    T* PushPanelToTop(Ref<T>& pPanel) {
        T* panel = CreatePanel(pPanel);
        PushPanelToTop(panel);
        return panel;
    }

    /// Hides the top panel and shows this one, at once or when the other has gone. A top panel that
    /// cannot pop is only covered.
    virtual void PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                           bool sameTimePopAndPush = true);
    virtual void PopPanel(bool actionSameTime = true);

    /// Covers the top panel without hiding it.
    virtual void PushPanelToTop(PanelController* panel);

    // Panels that cannot pop stay in the stack through these, in their order.
    virtual void PopAllThenPush(PanelController* panel);
    virtual void PopTillOneLeft();
    virtual void PopTillNoPanel(PanelController* panel);
    virtual void PopTillPanel(PanelController* panel);
    virtual void PopAllPanels();

    /// Pops the deepest panel that is open.
    virtual void PopChildrenThenParent();

    void Log(std::string_view pMessage) const;
    void LogError(std::string_view pMessage) const;

protected:
    void OnCreate() override;

    /// Heard by the panel's own stack and by every stack above that.
    virtual void OnAnyChildHide(PanelController* panel);
    virtual void OnAnyChildShow(PanelController* panel);

private:
    friend class PanelController;

    PanelController& PanelFor(PanelController& wanted);
    void PushAndShow(PanelController& panel);
    PanelController* Pop();
    /// Pops until `keep` entries are left, and returns the last one that it took.
    PanelController* PopDownTo(int keep);
    int PlaceOf(const PanelStack* panel) const;
    void ShowTop();
    void ReorderDepths() const;

    std::vector<Ref<PanelController>> panelStack;  ///< The top is the last.
    std::map<std::uint64_t, Ref<PanelStack>> mCachedOnceUsePanels;
    Ref<PanelStack> mParentPanel;
};

}  // namespace tusk::framework
