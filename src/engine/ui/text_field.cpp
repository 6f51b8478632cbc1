/*
 * Edits a string at its end as text and keys arrive, and mirrors it into a label. Each edit builds
 * the whole wanted string and sends it through the same filter as a value set from code. The
 * typing path compares the value before and after that filter to decide whether to raise a change.
 */
#include "engine/ui/text_field.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/draw/text.h"

namespace tusk {

TUSK_COMPONENT(TextField);

namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;

/// False for the later bytes of a UTF-8 sequence.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

std::string WithoutLastCharacter(const std::string& text) {
    // Searching backwards stops at the lead byte of the last character, and base() - 1 is its
    // place. For "aé", in which é takes two bytes, both go and "a" is left.
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    return last == text.rend() ? "" : std::string(text.begin(), last.base() - 1);
}

}  // namespace

void TextField::Describe(Fields& fields) {
    fields("value", value)("label", label)("limit", limit)("multiLine", multiLine)("digitsOnly", digitsOnly);
    fields("interactable", interactable).IfNamed("placeholder", placeholder);
}

void TextField::Draw(Painter& painter) const {
    // The phase counts from the last press or edit, so the caret shows for the half second after
    // each keystroke.
    if (!editing || std::fmod(Time().realNow - lastEditAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Vec2 end = label->GetObject().LocalTransform() * label->EndPoint();
    painter.Fill(Rect::Around(end + Vec2{kCaretWidth, 0}, {kCaretWidth, label->size}), label->color);
}

void TextField::SetValue(std::string_view wanted) {
    std::string kept;
    int characters = 0;
    for (const char byte : wanted) {
        if (!Accepts(byte)) continue;
        // Only lead bytes are counted, so the cut falls between characters. With a limit of 3, the
        // fourth lead byte ends the loop.
        if (StartsCharacter(byte) && ++characters > limit && limit > 0) break;
        kept += byte;
    }
    value = std::move(kept);
    label->text = value;
    if (placeholder) placeholder->SetActive(value.empty());
}

void TextField::OnPointerDown(const PointerEvent& /*event*/) {
    editing = interactable;
    lastEditAt = Time().realNow;
}

void TextField::OnTyped(const InputEvent& event) {
    if (!editing) return;
    if (event.kind == InputEvent::Kind::Text) {
        Edit(value + event.text);
    } else if (event.text == "Backspace") {
        Edit(WithoutLastCharacter(value));
    } else if (event.text == "Return" && multiLine) {
        Edit(value + '\n');
    } else if (event.text == "Return") {
        onSubmit.Emit(value);
        EndEditing();
    } else if (event.text == "Escape") {
        EndEditing();
    }
}

bool TextField::Accepts(char byte) const {
    if (digitsOnly) return byte >= '0' && byte <= '9';
    // Without the cast, the bytes of longer UTF-8 sequences would be negative where char is
    // signed, and would be refused.
    return byte == '\n' ? multiLine : static_cast<unsigned char>(byte) >= ' ';
}

void TextField::Edit(std::string_view wanted) {
    const std::string before = value;
    SetValue(wanted);
    lastEditAt = Time().realNow;
    // The filter may have dropped all that was typed, as with a letter in a field for digits.
    if (value != before) onChanged.Emit(value);
}

void TextField::EndEditing() {
    // The flag drops before the signal, so a listener that disables the field does not end the
    // editing twice.
    if (std::exchange(editing, false)) onEndEdit.Emit(value);
}

}  // namespace tusk
