/// What the battle asks of the layers above it. Each signs up with the GameManager when it is created:
///
///     GameManager::Instance().screen = *this;
#pragma once

#include "battle/data/enums.h"
#include "engine/core/component.h"

namespace tusk {

/// The battle screen that is loaded: the ordinary one, or a guided battle's.
class BattleScreen {
public:
    /// This, and not the saved tutorial flag, is what makes a battle a guided one.
    virtual bool IsTutorial() const = 0;

    /// A miner's deposit.
    virtual void AddGold(int amount) = 0;
    virtual void UpdateTotalCurrentValueUnit() = 0;
    virtual void ActiveBuffIcon(ClassType classType) = 0;
    virtual void DeActiveBuffIcon(ClassType classType) = 0;

    /// The banner of an enemy attack; the commander both shows and hides it.
    virtual void SetWarningShown(bool shown) = 0;
    /// An enemy boss has arrived. The screen takes this one down by itself.
    virtual void ShowWarningPopup() = 0;

    /// Called on a guided battle's screen the moment that either tower falls.
    virtual void ShowWinPopup() = 0;
    /// Stores what the battle pays to the player, won or lost. Called inside the write of the tower's
    /// fall, after the battle's own record of the outcome.
    virtual void PayOutcome(bool won) = 0;
    /// Called on the ordinary screen with the outcome: training and income end.
    virtual void StopTimedSequences() = 0;

protected:
    ~BattleScreen() = default;
};

/// The daily-quest counters that the battle moves.
class QuestCounters {
public:
    virtual void upmissionkill(ClassType type) = 0;
    virtual void upmissionCreate(ClassType type) = 0;

    /// The day has turned, and its stamp is about to be renewed.
    virtual void BeforeDailyReset() {}

protected:
    ~QuestCounters() = default;
};

/// A Ref to a component by one of its interfaces.
template <class Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    template <std::derived_from<Interface> T>
    InterfaceRef(T& target) : component(target), interface(&target) {}

    explicit operator bool() const { return static_cast<bool>(component); }
    Interface* operator->() const {
        *component;  // Throws, as any Ref does, once it is gone.
        return interface;
    }

private:
    Ref<Component> component;
    Interface* interface = nullptr;
};

}  // namespace tusk
