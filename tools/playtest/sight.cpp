/*
 * Turns the names in scripts into live objects, and judges what a player could see or touch.
 * FindTarget finds a component by type and then, after a dot, follows one of its fields.
 * VisibleRect cuts an object's rectangle by the screen and by the masks above it; IsVisible rests
 * on that, and CoverOf tests the centre of what is left. Everything is read afresh from the
 * current world, so an answer holds only for the present frame.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/fields.h"
#include "engine/core/input.h"
#include "engine/draw/text.h"
#include "engine/draw/view.h"
#include "engine/ui/button.h"

namespace tusk {
namespace {

/// "name" or "name[3]".
struct Indexed {
    // For "name[3]" the number must end exactly at the last character, which must be the bracket.
    // So "name[]", "name[3" and "name[3]x" all throw.
    explicit Indexed(std::string_view text) : name(text.substr(0, text.find('['))) {
        if (name.size() == text.size()) return;
        const char* const last = &text.back();
        const auto [end, error] = std::from_chars(text.data() + name.size() + 1, last + 1, index.emplace());
        if (error != std::errc{} || end != last || *last != ']')
            throw PlayError(fmt::format("bad index in {}", text));
    }

    // A view into the caller's text, which must outlive this.
    std::string_view name;
    std::optional<size_t> index;
};

Component* FindComponent(const Indexed& wanted) {
    const ComponentType* type = FindComponentType(wanted.name);
    if (!type) throw PlayError(fmt::format("no component type named \"{}\"", wanted.name));
    std::vector<Component*> all = World::Current().FindAll<Component>(Among::All);
    // Compares the registered type itself, so a component of a derived type with its own
    // registration does not match.
    std::erase_if(all, [type](const Component* component) { return FindComponentType(*component) != type; });
    // An index past the end gives null and does not throw, since that component may yet appear
    // while a caller waits.
    if (wanted.index) return *wanted.index < all.size() ? all[*wanted.index] : nullptr;

    // A manager has no rectangle of its own to see, so being switched on is the next best thing.
    const auto rank = [](const Component* component) {
        // Gives 0 when switched off, 1 when active and 2 when also visible. max keeps the first of
        // equals, so ranks 1, 2, 2 pick the second component.
        return component->GetObject().IsActive() + IsVisible(component->GetObject());
    };
    return all.empty() ? nullptr : std::ranges::max(all, {}, rank);
}

Object* ObjectOf(const Handle& ref) {
    const auto* component = dynamic_cast<Component*>(ref.GetEntity());
    return component ? &component->GetObject() : dynamic_cast<Object*>(ref.GetEntity());
}

// An index means two things: in a list field "[2]" is the third reference, but on a single
// reference it is the third child of that object. A list without an index gives its first element.
Object* FindField(Component& component, const Indexed& wanted) {
    const auto field = Fields::Of(component).RefsOf(wanted.name);
    if (!field) throw PlayError(fmt::format("{} has no field \"{}\"", component.Path(), wanted.name));
    const size_t element = field->isList ? wanted.index.value_or(0) : 0;
    Object* object = element < field->refs.size() ? ObjectOf(*field->refs[element]) : nullptr;
    if (!object || field->isList || !wanted.index) return object;
    return *wanted.index < object->ChildCount() ? &object->Child(*wanted.index) : nullptr;
}

bool Shows(const Text& text) {
    return text.IsRunning() && text.color.a > 0 && !text.text.empty() && IsVisible(text.GetObject());
}

std::vector<std::string> PlainTexts(const std::vector<Text*>& candidates) {
    std::vector<std::string> texts;
    for (const Text* text : candidates) {
        if (Shows(*text)) texts.push_back(text->PlainText());
    }
    return texts;
}

}  // namespace

Object* FindTarget(const std::string& target) {
    const std::string_view text = target;
    const size_t dot = text.find('.');
    Component* component = FindComponent(Indexed(text.substr(0, dot)));
    if (!component) return nullptr;
    return dot == text.npos ? &component->GetObject() : FindField(*component, Indexed(text.substr(dot + 1)));
}

Rect ScreenRect(const Object& object) {
    return ToScreen(object).Bounds(object.LocalRect());
}

Rect VisibleRect(const Object& object) {
    Rect rect = ScreenRect(object).Intersection({{}, Use<Display>().size});
    // Starts at the parent, so a mask on the object itself does not cut the object's own
    // rectangle.
    for (const Object* holder = object.Parent(); holder; holder = holder->Parent()) {
        const Mask* mask = holder->Get<Mask>();
        if (mask && mask->IsRunning()) rect = rect.Intersection(ScreenRect(*holder));
    }
    return rect;
}

bool IsVisible(const Object& object) {
    if (!object.IsActive()) return false;
    for (const Object* holder = &object; holder; holder = holder->Parent()) {
        // One clear or flattened holder hides everything below it. A negative scale only mirrors,
        // so it passes.
        if (holder->opacity <= 0 || holder->scale.x == 0 || holder->scale.y == 0) return false;
    }
    // Not IsEmpty: a text or picture that sizes itself has only a point to show for it.
    const Vec2 size = VisibleRect(object).Size();
    // Only a negative side means out of sight, so the intersection must not be clamped to zero on
    // its way here.
    return size.x >= 0 && size.y >= 0;
}

Object* CoverOf(const Object& object) {
    Object* hit = HitAt(VisibleRect(object).Centre());
    // A hit on a label inside a button, or on a panel that holds the button, is no cover; only an
    // object outside that line is.
    return hit && !hit->IsWithin(object) && !object.IsWithin(*hit) ? hit : nullptr;
}

bool IsReady(const Object& object) {
    return IsInteractable(object) && IsVisible(object) && !CoverOf(object);
}

std::string TextOf(Object& object) {
    for (const Text* text : object.GetAllInChildren<Text>(Among::Active)) {
        if (Shows(*text)) return text->PlainText();
    }
    // With nothing showing, the object's own text is still given, even if it is hidden.
    const Text* own = object.Get<Text>();
    return own ? own->PlainText() : "";
}

std::vector<std::string> VisibleTexts() {
    return PlainTexts(World::Current().FindAll<Text>());
}

std::vector<std::string> VisibleTexts(Object& within) {
    return PlainTexts(within.GetAllInChildren<Text>(Among::Active));
}

// Nothing is scrolled here, so a button further down a list is left out until something brings it
// into view.
std::vector<Object*> ReadyButtons() {
    std::vector<Object*> ready;
    for (const Button* button : World::Current().FindAll<Button>()) {
        if (IsReady(button->GetObject())) ready.push_back(&button->GetObject());
    }
    return ready;
}

}  // namespace tusk
