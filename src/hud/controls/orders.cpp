/*
 * Ties the three orders to their buttons and sounds through one table, which wiring, giving and
 * locking all walk. The GameManager holds the order in force, and the buttons are set from it.
 * OrderButton reads the same state every late frame to dress its button.
 */
#include "hud/controls/orders.h"

#include "battle/game_manager.h"
#include "engine/content/fields.h"
#include "meta/common/menu.h"

namespace tusk {
namespace {

struct Order {
    Status status;
    // Members are named by pointer, so the one constant table serves whichever OrderBar or MusicDB
    // is at hand.
    Ref<Button> OrderBar::*button;
    Sound MusicDB::*sound;
};

constexpr std::array<Order, 3> kOrders{{
    {Status::Attack, &OrderBar::attack, &MusicDB::btnAttack},
    {Status::Defender, &OrderBar::defend, &MusicDB::btnDeffen},
    {Status::GoHome, &OrderBar::retreat, &MusicDB::btnGoHome},
}};

}  // namespace

void OrderBar::Wire(Owner screen) const {
    // The handlers keep references into kOrders, which stay valid because the table is static.
    // They also keep this OrderBar, which must outlive the connections.
    for (const Order& order : kOrders) {
        (this->*order.button)->onClick.Connect(screen, [this, &order] { Give(order.status); });
    }
}

void OrderBar::Give(Status status) const {
    // The result is used without a test, so the status must be one of the three in the table.
    const Order& order = *std::ranges::find(kOrders, status, &Order::status);
    GameManager::Instance().GiveOrder(status);
    // Unlock() compares with the manager's status, so it has to follow GiveOrder().
    Unlock();
    PlaySound(order.sound);
}

void OrderBar::Unlock() const {
    for (const Order& order : kOrders) {
        (this->*order.button)->interactable = order.status != GameManager::Instance().status;
    }
}

void OrderBar::Lock() const {
    // The status is left alone, so Unlock() can later restore the right buttons.
    for (const Order& order : kOrders) (this->*order.button)->interactable = false;
}

TUSK_COMPONENT(OrderButton);

void OrderButton::Describe(Fields& fields) {
    fields("order", order)("button", button)("inForce", inForce);
}

void OrderButton::OnLateFrame() {
    const GameManager& manager = GameManager::Instance();
    const bool isInForce = manager.isPlaying && manager.status == order;
    inForce->SetActive(isInForce);
    // The order in force is disabled but keeps its colours. Outside play no order counts as in
    // force, so disabled buttons turn grey.
    button->greyWhenDisabled = !isInForce;
}

}  // namespace tusk
