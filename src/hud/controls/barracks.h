/// Trains units: takes the payment, counts each class's queue down, and holds the army to its cap. It
/// sits beside the BattleHud, so that training goes on while the cards are hidden.
#pragma once

#include "hud/controls/class_button.h"

namespace tusk {

class BattleHud;

/// The army value from which nothing more is trained.
inline constexpr int kArmyCap = 50;

/// Why a class cannot be trained just now.
enum class Refusal { None, ArmyFull, ShortOfGold, NoFreeMine };

class Barracks final : public Component {
public:
    void Describe(Fields& fields) override;

    ClassButton& Card(ClassType type) const;
    Refusal Check(const ClassButton& card) const;

    /// Pays for one unit and queues it, unless that is refused. With `atOnce` it needs no training.
    void Train(ClassButton& card, bool atOnce = false);

    /// Ends all training. What was queued is neither placed nor refunded.
    void Close();

    std::vector<Ref<ClassButton>> cards;

private:
    Routine CountSlider(Ref<ClassButton> card, float seconds);
    void RefundQueue(ClassButton& card);

    Ref<BattleHud> hud;
};

}  // namespace tusk
