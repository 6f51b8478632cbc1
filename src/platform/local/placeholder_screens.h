/// What the player sees of the placeholder services. Each is a root of its own, over every screen,
/// and outlives a screen load; content/tables/placeholders.yaml names their templates.
#pragma once

#include "engine/core/component.h"
#include "platform/ad_provider.h"
#include "platform/store.h"

namespace tusk {

class Bar;
class Button;
class Image;
class Text;

/// Stops game time while it is up, as a real ad would by covering the app.
class AdCard final : public Component {
public:
    /// `onClosed` is told whether the countdown had run out.
    static void Open(AdType type, std::function<void(bool watched)> onClosed);

    void Describe(Fields& fields) override;

private:
    Routine CountDown();
    void Close();

    float seconds = 3;
    Ref<Object> counting, earned, plain;  ///< The foot of the card shows one of these.
    Ref<Text> countdown;
    Ref<Bar> progress;
    Ref<Button> closeBtn, collectBtn, continueBtn;

    std::function<void(bool)> onClosed;
    float timeScaleBefore = 1;
};

class StoreSheet final : public Component {
public:
    static void Open(const Product& product, std::function<void(bool bought)> onClosed);

    void Describe(Fields& fields) override;

private:
    void Close(bool bought);

    Ref<Image> productPicture;
    Ref<Text> productTitle, productPrice;
    Ref<Button> buyBtn, cancelBtn;

    std::function<void(bool)> onClosed;
};

}  // namespace tusk
