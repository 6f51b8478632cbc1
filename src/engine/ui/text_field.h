/// A box to type in.
#pragma once

#include "engine/ui/pointer.h"

namespace tusk {

class Text;

/// A tap gives it the keyboard, and it keeps that until Return, Escape or a press elsewhere. Typing
/// adds to the end of its text, and Backspace takes from there.
class TextField final : public PointerTarget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    bool IsInteractable() const override { return interactable; }

    const std::string& Value() const { return value; }
    /// Keeps only what could have been typed, and raises nothing.
    void SetValue(std::string_view wanted);
    bool IsEditing() const { return editing; }

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onSubmit;   ///< Return, in a field of one line.
    Signal<const std::string&> onEndEdit;  ///< However the editing ended.

    Ref<Text> label;          ///< Shows the value.
    Ref<Object> placeholder;  ///< Shown while the value is empty.
    int limit = 0;            ///< In characters; 0 for none.
    bool multiLine = false;
    bool digitsOnly = false;
    bool interactable = true;

protected:
    void OnCreate() override { SetValue(value); }
    void OnDisable() override { EndEditing(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnTyped(const InputEvent& event) override;
    void OnFocusLost(const PointerEvent& /*event*/) override { EndEditing(); }

private:
    bool Accepts(char byte) const;
    void Edit(std::string_view wanted);
    void EndEditing();

    std::string value;
    double lastEditAt = 0;
    bool editing = false;
};

}  // namespace tusk
