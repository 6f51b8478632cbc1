/// The three orders that the player gives the army.
#pragma once

#include "battle/data/enums.h"
#include "engine/ui/button.h"

namespace tusk {

/// The order buttons of a battle screen, which owns them.
struct OrderBar {
    void Wire(Owner screen) const;

    /// Tells the army, and leaves the other two orders open.
    void Give(Status order) const;

    /// Opens every order but the one in force.
    void Unlock() const;
    void Lock() const;

    Ref<Button> attack, defend, retreat;
};

/// Dresses an order's button. The order in force cannot be tapped, yet must not look locked.
class OrderButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Status order = Status::Attack;
    Ref<Button> button;
    Ref<Object> inForce;
};

}  // namespace tusk
