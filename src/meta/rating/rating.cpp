/*
 * Three components share the rating prompt. A tapped star passes its id to the popup, which
 * remembers it and redraws the whole row; the rate button then reads the remembered number to
 * choose between the store link and the feedback box. Following the link and sending feedback both
 * set GameSave::IsRatingDone, while putting off clears IsCanShowRatingPopup instead.
 */
#include "meta/rating/rating.h"

#include "engine/content/fields.h"
#include "engine/ui/text_field.h"
#include "foundation/game_save.h"
#include "platform/store.h"
#include "services/game_tracking.h"
#include "services/service_settings.h"

namespace tusk {

TUSK_COMPONENT(RatingPopup);
TUSK_COMPONENT(RatingStarBtn);
TUSK_COMPONENT(FeedbackPopup);

void RatingPopup::Describe(Fields& fields) {
    fields("rateBtn", rateBtn)("uiRating", uiRating)("feedBackPopup", feedBackPopup);
    fields("ratingStarBtn", ratingStarBtn)("laterBtns", laterBtns);
}

void RatingPopup::OnCreate() {
    rateBtn->onClick.Connect(this, [this] { Rate(); });
    for (const auto& button : laterBtns) button->onClick.Connect(this, [this] { PutOff(); });
}

void RatingPopup::Pick(int stars) {
    countStar = stars;
    // Every star compares its own id with the number, so a pick of 3 lights the ids up to 3 and
    // darkens the rest.
    for (const auto& star : ratingStarBtn) star->ShowRating(stars);
}

void RatingPopup::Rate() {
    // The full mark is the length of the row: five stars need a 5. With nothing picked countStar
    // is 0, which leads to the feedback box.
    if (countStar == std::ssize(ratingStarBtn)) {
        uiRating->SetActive(false);
        GameSave::IsRatingDone = true;
        Use<Links>().Open(ServiceSettings::Get().storeLink);
    } else {
        SetActive(false);
        feedBackPopup->SetActive(true);
    }
}

void RatingPopup::PutOff() {
    GameSave::IsCanShowRatingPopup = false;
    uiRating->SetActive(false);
}

void RatingStarBtn::Describe(Fields& fields) {
    fields("id", id)("btn", btn)("starImg", starImg)("ratingPopup", ratingPopup);
}

void RatingStarBtn::OnCreate() {
    btn->onClick.Connect(this, [this] { ratingPopup->Pick(id); });
}

void FeedbackPopup::Describe(Fields& fields) {
    fields("sendBtn", sendBtn)("feedbackArea", feedbackArea)("uiRating", uiRating);
}

void FeedbackPopup::OnCreate() {
    sendBtn->onClick.Connect(this, [this] { Send(); });
}

void FeedbackPopup::Send() {
    GameTracking::Log_Feedback(feedbackArea->Value());
    GameSave::IsRatingDone = true;
    SetActive(false);
    uiRating->SetActive(false);
    PlaySound(&MusicDB::button2);
}

}  // namespace tusk
