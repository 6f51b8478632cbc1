/// The prompt that Home offers after a win. Five stars lead to the game's store page, and anything less
/// to a box for feedback; after either it never comes again.
#pragma once

#include "meta/common/menu.h"

namespace tusk {

class RatingStarBtn;
class TextField;

class RatingPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void Pick(int stars);

private:
    void OnCreate() override;
    void Rate();
    /// Until the next win.
    void PutOff();

    Ref<Button> rateBtn;
    std::vector<Ref<Button>> laterBtns;  ///< Its own close button, and that of the feedback box.
    Ref<Object> uiRating, feedBackPopup;
    std::vector<Ref<RatingStarBtn>> ratingStarBtn;

    int countStar = 0;
};

class RatingStarBtn final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRating(int stars) { starImg->SetActive(id <= stars); }

private:
    void OnCreate() override;

    int id = 0;  ///< The stars that it stands for.
    Ref<Button> btn;
    Ref<Object> starImg;
    Ref<RatingPopup> ratingPopup;
};

class FeedbackPopup final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Send();

    Ref<Button> sendBtn;
    Ref<TextField> feedbackArea;
    Ref<Object> uiRating;
};

}  // namespace tusk
