/// Where the game sends the player: to pay for something, or to a page outside it. Both are world
/// systems that the app provides.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/draw/picture.h"

namespace tusk {

struct Product {
    std::string id;
    std::string title;  ///< "500 Gems"
    std::string price;  ///< "$4.99"
    Picture picture{};  ///< Optional.
};

class Store {
public:
    virtual ~Store() = default;

    /// Answers once, on a later frame, unless the owner is gone by then: true when the purchase is
    /// confirmed. One that is asked for while another is open answers false.
    virtual void Purchase(Owner owner, const Product& product, std::function<void(bool bought)> onDone) = 0;
};

class Links {
public:
    virtual ~Links() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace tusk
