/*
 * Works the ready-made widgets as a player would, by taps, drags and keys, and checks their
 * values, their looks and the signals they send. Note ties a signal to a word, and since the words
 * go into one string, Heard shows the order across several signals as well as their number. The
 * game is paused by the fixture, so holding and sliding must run on real time.
 */
#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "ui_test.h"

namespace tusk {
namespace {

class WidgetTest : public UiTest {
protected:
    template <class... Args>
    void Note(Signal<Args...>& signal, const std::string& word) {
        signal.Connect(&screen, [this, word](Args...) { heard += word + " "; });
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(WidgetTest, AButtonClicksUnlessItIsDisabledHeldOrUnderAPopup) {
    Object& object = Add("{use: ui/green-button, at: [-750, 400], Button: {holdSeconds: 0.4}}");
    Button& button = *object.Get<Button>();
    Note(button.onClick, "click");
    Note(button.onHold, "hold");
    Note(button.onRelease, "release");

    PressAt(ScreenCentre(object));
    // Longer than the 0.4 that makes a hold, which then takes the place of the click.
    RunSeconds(0.5f);
    ReleasePointer();
    EXPECT_EQ(Heard(), "hold release ");

    Tap(object);
    // Time enough for a hold to show up late, if the tap had left its count running.
    RunSeconds(1);
    EXPECT_EQ(Heard(), "release click ");

    button.interactable = false;
    Tap(object);
    EXPECT_EQ(Heard(), "release ");
    EXPECT_FALSE(IsInteractable(object));

    Add("use: ui/popup");
    // The popup lies over the whole screen, so not even a release gets through to a button far
    // from its middle.
    Tap(object);
    EXPECT_EQ(Heard(), "");
}

TEST_F(WidgetTest, ASwitchFlipsItsOwnKnob) {
    Add("{name: music, use: ui/switch, at: [0, 200]}");
    Toggle& sound = *Add("{name: sound, use: ui/switch}").Get<Toggle>();
    Note(sound.onChanged, "changed");

    Tap(Named("sound"));
    RunSeconds(0.3f);
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FALSE(Named("sound/lit").IsActive());
    // Both switches start on and have children of the same names, so the knobs end up opposite
    // only if the tap moved the right one.
    EXPECT_FLOAT_EQ(Named("sound/knob").position.x, -Named("music/knob").position.x);

    // It is off already, so this sends no signal, and the silent call changes the look without
    // one. The tap's is the one heard.
    sound.SetOn(false);
    sound.SetOnSilently(true);
    EXPECT_TRUE(Named("sound/lit").IsActive());
    EXPECT_EQ(Heard(), "changed ");
}

TEST_F(WidgetTest, OneTabOfAGroupIsAlwaysOn) {
    Add(R"({name: tabs, Row: , ToggleGroup: , children: [
            {use: ui/tab, Toggle: {group: tabs}, each: [{name: a, isOn: true}, {name: b}]}]})");
    Tap(Named("b"));
    // A second tap on the tab that is on must not switch it off.
    Tap(Named("b"));
    EXPECT_FALSE(Named("a").Get<Toggle>()->IsOn());
    EXPECT_TRUE(Named("b").Get<Toggle>()->IsOn());
}

TEST_F(WidgetTest, ABarKeepsItsValueWithinItsLimits) {
    Object& object = Add("{Image: , Bar: {value: 50, max: 20, fillImage: .}}");
    Bar& bar = *object.Get<Bar>();
    EXPECT_EQ(bar.Value(), 20);
    bar.SetMax(80);
    // The value was cut to 20 when built and does not go back to 50: 20 / 80 = 0.25.
    EXPECT_EQ(object.Get<Image>()->fillAmount, 0.25f);
    bar.SetValue(-3);
    EXPECT_EQ(bar.Value(), 0);
    bar.SetMax(0);
    // With both limits at 0 the range is empty, and the fraction must be 0 rather than the result
    // of a division by zero.
    EXPECT_EQ(bar.Fraction(), 0);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndCarriesItsHandle) {
    Object& object = Add(R"({size: [400, 60], Bar: {min: 10, max: 20, handle: grip},
                             Slider: {wholeNumbers: true}, children: [{name: grip}]})");
    Note(object.Get<Slider>()->onChanged, "changed");
    // This is 115 of 400 from the left: 10 + 10 * 0.2875 = 12.875, rounded to 13.
    PressAt(ScreenCentre(object) + Vec2{-85, 0});
    EXPECT_EQ(object.Get<Bar>()->Value(), 13);
    MovePointerBy({500, 200});
    // The value is at its maximum already, so this move adds no third signal.
    MovePointerBy({50, 0});
    EXPECT_EQ(object.Get<Bar>()->Value(), 20);
    EXPECT_EQ(Named("grip").WorldPosition().x, 200);
    EXPECT_EQ(Heard(), "changed changed ");
}

TEST_F(WidgetTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
    Object& object = Add("{use: ui/text-field, TextField: {limit: 4}}");
    TextField& field = *object.Get<TextField>();
    Note(field.onSubmit, "submit");
    Note(field.onEndEdit, "end");
    TypeText("unheard");
    EXPECT_TRUE(Named("placeholder").IsActive());

    Tap(object);
    // The tab is dropped and the exclamation mark is a fifth character. The limit counts
    // characters, not bytes, of which é takes two in UTF-8.
    TypeText("é\ttéé!");
    EXPECT_EQ(field.Value(), "étéé");
    PressKey("Backspace");
    PressKey("Return");
    // Return has ended the edit, so this key goes nowhere.
    TypeText("x");
    EXPECT_EQ(Named("label").Get<Text>()->text, "été");
    EXPECT_FALSE(Named("placeholder").IsActive());
    EXPECT_EQ(Heard(), "submit end ");
}

TEST_F(WidgetTest, ATextAreaTakesLineBreaksAndEndsItsEditBeforeAnotherButtonClicks) {
    Object& object = Add("{use: ui/text-field, multiLine: true}");
    Object& send = Add("{use: ui/green-button, at: [0, -300]}");
    Note(object.Get<TextField>()->onEndEdit, "end");
    Note(send.Get<Button>()->onClick, "send");
    Tap(object);
    // Backspace in an empty field does nothing.
    PressKey("Backspace");
    TypeText("a");
    PressKey("Return");
    TypeText("b");
    // The tap moves the focus away, and the edit has to end first so that the click's handler
    // finds the finished text.
    Tap(send);
    EXPECT_EQ(object.Get<TextField>()->Value(), "a\nb");
    EXPECT_EQ(Heard(), "end send ");
}

}  // namespace
}  // namespace tusk
