/// What the scripts of the three guided battles are written with: a voice, a hand, locks on the buttons,
/// and steps that wait for the player. The UITutorial adds one to its own object.
///
/// A step never holds time still on something that cannot be tapped, so following the hand always works.
#pragma once

#include "hud/tutorial/ui_tutorial.h"

namespace tusk {

class Tween;

class Guide : public Component {
public:
    void Begin() { StartRoutine(Script()); }

    /// Drops whatever it was saying or waiting for, and lets time run.
    void End();

    /// Hears of a tap on a card before the barracks does, and may swallow it.
    virtual bool AllowsTap(ClassButton& card);

protected:
    virtual Routine Script() = 0;

    UITutorial& Screen() const { return *Get<UITutorial>(); }
    ClassButton& Card(ClassType type) const { return Screen().barracks->Card(type); }

    // The voice. A new line cancels what an earlier one had still to do.
    void Say(std::string text);
    void SayFor(float seconds, std::string text);
    void SayAfter(float seconds, std::string text);
    void Hush();

    void PointAt(const Component& target) const;
    void DropHand() const;

    void Allow(ClassType type, bool allowed = true) const { Card(type).button->interactable = allowed; }
    void AllowOnly(ClassType type) const;
    void AllowTraining(bool allowed) const;
    bool IsAllowed(ClassType type) const { return Card(type).button->interactable; }

    /// Whether time stands still until the player has done as asked.
    enum class Pace { Running, Stopped };

    /// Each opens its button, points at it, and waits for the tap.
    Routine AskFor(ClassType type, Pace pace = Pace::Running);
    Routine AskFor(Ref<Button> button, Pace pace = Pace::Running);
    /// The hint sweeps its hand for as long as the spell is scrolled out of view.
    Routine AskFor(SpellType type, Ref<Object> swipeHint);

    /// Waits until that many of the class have reached the field in this battle.
    Routine Arrival(ClassType type, int count);

    /// Asks for the first attack, and shows how to follow it along the field.
    Routine FirstAttack(Pace pace);

    /// Stops time or lets it go. Only a change counts, so the player can still overrule a stop.
    void HoldTime(bool hold);

    /// While set, a Warrior tap with two in the queue locks the card instead.
    bool limitsWarriors = false;

private:
    Ref<Tween> pendingLine;
    bool holdsTime = false;
    bool wasTapped = false;
};

/// The very first battle: free troops, and one lesson for each class.
class FirstGameGuide final : public Guide {
    Routine Script() override;
    Routine TeachMining();
    Routine TeachWarriors();
    Routine TeachOtherClasses();
    Routine ShowOverview();
    Routine HintWhenIdle();
};

/// Level 1: paying for troops, the three orders, and two spells.
class LevelOneGuide final : public Guide {
    bool AllowsTap(ClassButton& card) override;

    Routine Script() override;
    Routine TwoWarriors();
    Routine TeachAttack();
    Routine TeachReinforcing();
    Routine TeachRetreat();
    Routine TeachBlackHole();
    Routine TeachDefence();
    Routine TeachStormMining();

    bool limitsRangers = true;
};

/// Level 2: a ready-made army, and its aura.
class LevelTwoGuide final : public Guide {
    Routine Script() override;
    Routine TeachAura(Ref<ClassBuffButton> icon);
    void OnAuraHeld();
    void OnAuraReleased();

    bool wasHeld = false;
    Ref<Tween> bookTimer;
};

}  // namespace tusk
