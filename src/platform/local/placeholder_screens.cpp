#include "platform/local/placeholder_screens.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"

namespace tusk {
namespace {

struct PlaceholderTemplates {
    static const PlaceholderTemplates& Get() {
        return GetContent().Table<PlaceholderTemplates>("placeholders");
    }

    void Describe(Fields& fields) { fields("adCard", adCard)("storeSheet", storeSheet); }

    Template adCard, storeSheet;
};

template <class T>
T& OpenOverEverything(const Template& original) {
    Object& root = Instantiate(original);
    root.KeepAcrossScreens();
    return *Ref<T>(root.Get<T>());
}

}  // namespace

TUSK_COMPONENT(AdCard);

void AdCard::Describe(Fields& fields) {
    fields("seconds", seconds)("counting", counting)("earned", earned)("plain", plain);
    fields("countdown", countdown)("progress", progress);
    fields("closeBtn", closeBtn)("collectBtn", collectBtn)("continueBtn", continueBtn);
}

void AdCard::Open(AdType type, std::function<void(bool watched)> onClosed) {
    AdCard& card = OpenOverEverything<AdCard>(PlaceholderTemplates::Get().adCard);
    card.onClosed = std::move(onClosed);
    card.timeScaleBefore = std::exchange(Time().scale, 0.f);
    // All three buttons do the same for every type of ad. Close judges the outcome by whether
    // `earned` is active, not by which button was pressed.
    for (const Ref<Button>& button : {card.closeBtn, card.collectBtn, card.continueBtn}) {
        button->onClick.Connect(&card, [&card] { card.Close(); });
    }
    if (type == AdType::Rewarded) {
        card.StartRoutine(card.CountDown());
    } else {
        card.plain->SetActive(true);
    }
}

Routine AdCard::CountDown() {
    counting->SetActive(true);
    // Counts frames because game time stands still under the card. If a step were 1/60 s, 3
    // seconds would make 180 frames.
    const int frames = RoundToInt(seconds / Clock::kStep);
    for (int frame = 0; frame < frames; ++frame) {
        const float done = static_cast<float>(frame) / static_cast<float>(frames);
        // Rounded up, so 1.5 seconds left shows as 2 and the last frame as 1; the count does not
        // reach 0 in the loop.
        countdown->text = std::to_string(static_cast<int>(std::ceil(seconds * (1 - done))));
        progress->SetValue(done);
        co_await NextFrame();
    }
    counting->SetActive(false);
    // Reached only when the countdown has run out. Closing the card earlier leaves this inactive,
    // and onClosed then gets false.
    earned->SetActive(true);
}

// Game time is restored before onClosed runs, so the callback finds the game at its own pace. The
// members are still read after Destroy, which therefore must not free the object before this call
// returns.
void AdCard::Close() {
    // A screen that was loaded meanwhile has set its own pace.
    if (Time().scale == 0) Time().scale = timeScaleBefore;
    SetActive(false);
    GetObject().Destroy();
    // Asks for the object's own flag, since the card as a whole has just been switched off.
    onClosed(earned->IsActiveSelf());
}

TUSK_COMPONENT(StoreSheet);

void StoreSheet::Describe(Fields& fields) {
    fields("productPicture", productPicture)("productTitle", productTitle)("productPrice", productPrice);
    fields("buyBtn", buyBtn)("cancelBtn", cancelBtn);
}

void StoreSheet::Open(const Product& product, std::function<void(bool bought)> onClosed) {
    StoreSheet& sheet = OpenOverEverything<StoreSheet>(PlaceholderTemplates::Get().storeSheet);
    sheet.onClosed = std::move(onClosed);
    // A product without a picture keeps the one in the template.
    if (product.picture) sheet.productPicture->picture = product.picture;
    sheet.productTitle->text = product.title;
    sheet.productPrice->text = product.price;
    // Here the button itself decides the outcome, and no other state is consulted.
    sheet.buyBtn->onClick.Connect(&sheet, [&sheet] { sheet.Close(true); });
    sheet.cancelBtn->onClick.Connect(&sheet, [&sheet] { sheet.Close(false); });
}

// As with the ad card, the callback comes last and is read after Destroy.
void StoreSheet::Close(bool bought) {
    SetActive(false);
    GetObject().Destroy();
    onClosed(bought);
}

}  // namespace tusk
