/*
 * A transition is a function that poses a part for a progress from 0 to 1, with a duration. The
 * public methods differ just in the property and the two ends they hand to Blending, and Begin
 * puts the result in a list that OnFrame advances. Begin first finishes whatever runs on the same
 * part, so the list holds at most one entry for each part.
 */
#include "framework/indicators/indicator_panel.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace tusk::framework {

TUSK_COMPONENT(IndicatorPanel);

namespace {

template <class T>
auto Blending(T Placement::*property, T from, T to) {
    // Captures by value, because the function runs on later frames, when the caller's arguments
    // are gone.
    return [=](Object& part, float progress) { part.*property = Lerp(from, to, progress); };
}

}  // namespace

void IndicatorPanel::Describe(Fields& fields) {
    fields.Optional("onScreen", onScreen).Optional("offScreen", offScreen);
}

void IndicatorPanel::SlideTransition(Object& target, Vec2 startPos, Vec2 endPos, float duration,
                                     bool DisableOnFinish) {
    Begin({target, Blending(&Placement::position, startPos, endPos), duration, DisableOnFinish});
}

void IndicatorPanel::FadeTransition(Object& target, int targetAlpha, float duration, bool DisableOnFinish) {
    // The start follows from the goal, not from the part's present opacity: any goal above 0 fades
    // from 0 to 1, any other from 1 to 0.
    const float from = targetAlpha > 0 ? 0 : 1;
    Begin({target, Blending(&Placement::opacity, from, Clamp01(static_cast<float>(targetAlpha))), duration,
           DisableOnFinish});
}

void IndicatorPanel::ScaleTransition(Object& target, Vec2 startSize, Vec2 endSize, float duration,
                                     bool DisableOnFinish) {
    Begin({target, Blending(&Placement::scale, startSize, endSize), duration, DisableOnFinish});
}

void IndicatorPanel::RotateTransition(Object& target, float startRotation, float endRotation, float duration,
                                      bool DisableOnFinish) {
    // From 350 to 10 the remainder of -340 is 20, so the turn ends at 370: 20 degrees onward
    // instead of 340 back.
    const float shortWayRound = startRotation + std::remainder(endRotation - startRotation, 360.f);
    Begin({target, Blending(&Placement::rotation, startRotation, shortWayRound), duration, DisableOnFinish});
}

void IndicatorPanel::FinishTransition(const Object& part) {
    const auto running =
        std::ranges::find_if(transitions, [&](const auto& each) { return each.part == &part; });
    if (running == transitions.end()) return;
    // Taken out of the list before it finishes, since erasing makes `running` invalid.
    const Transition finished = std::move(*running);
    transitions.erase(running);
    finished.Finish();
}

void IndicatorPanel::Transition::Finish() const {
    // A part scaled from 1 to 0 goes back to 1 as it is switched off; otherwise a later fade would
    // show it at no size.
    pose(*part, disableOnFinish ? 0 : 1);
    if (disableOnFinish) part->SetActive(false);
}

void IndicatorPanel::OnStart() {
    if (!onScreen && !offScreen) LogInfo("{}: the off-screen and on-screen objects are not assigned", Path());
}

void IndicatorPanel::OnFrame() {
    // Parts may be destroyed in mid-transition. Their entries go first, because the loop below
    // uses each part unchecked.
    std::erase_if(transitions, [](const Transition& transition) { return !transition.part; });
    // Finishing erases from the list, so it has to wait until the loop over that list is done.
    std::vector<Ref<Object>> due;
    for (Transition& transition : transitions) {
        transition.elapsed += Time().delta;
        // A duration of 0 fails this test on the first frame and finishes at once, so the division
        // below never sees it.
        if (transition.elapsed < transition.duration - Clock::kTolerance) {
            transition.pose(*transition.part, transition.elapsed / transition.duration);
        } else {
            due.push_back(transition.part);
        }
    }
    for (const Ref<Object>& part : due) FinishTransition(*part);
}

void IndicatorPanel::Begin(Transition transition) {
    Object& part = *transition.part;
    const bool shown = part.IsActiveSelf();
    FinishTransition(part);
    // Finishing an older transition may have switched the part off, so the state the caller set is
    // put back.
    part.SetActive(shown);
    // Posed now, so that the part does not show in its old pose until the next OnFrame.
    transition.pose(part, 0);
    transitions.push_back(std::move(transition));
}

}  // namespace tusk::framework
