/*
 * Keeps the tree of objects: who owns whom, which parts are active and where each one lies. A
 * parent's `children`, or the world's `roots`, own the objects, and a move takes the pointer out
 * and puts it back. A change of flag or parent goes through RefreshActive, which settles `active`
 * down the tree and then tells the components. World transforms and stretched sizes are not
 * stored, but worked out from the parents at each call.
 */
#include "engine/core/object.h"

#include <deque>
#include <stdexcept>

#include "engine/core/component.h"

namespace tusk {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

void Object::RefreshActive() {
    // Every flag is settled before any callback runs, and all are created before any is enabled.
    std::vector<Component*> affected;
    SpreadActive(affected);
    // Each call checks the state again, since a callback before it may have switched things.
    for (Component* component : affected) component->CreateOnce();
    for (Component* component : affected) component->RefreshRunning();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool wanted = activeSelf && (!parent || parent->active);
    // An unchanged object ends the walk, as its children depend on nothing else above them.
    if (wanted == active) return;
    active = wanted;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

void Object::Destroy() {
    // The flag keeps a second call from queueing the object twice.
    if (!std::exchange(doomed, true)) World::Current().doomedObjects.emplace_back(this);
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Object::Recycle() {
    SetActive(false);
    Visit(Among::All, [](Object& object) {
        object.StartNewLife();
        for (const auto& component : object.components) component->StartNewLife();
    });
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.active = active;
    return child;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object* newParent) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be its own ancestor");
    // Detach looks among the old parent's children, so it must run before `parent` changes.
    std::unique_ptr<Object> self = Detach();
    parent = newParent;
    Siblings().push_back(std::move(self));
    RefreshActive();
}

void Object::SetParentKeepingPosition(Object* newParent) {
    const Vec2 point = WorldPosition();
    SetParent(newParent);
    SetWorldPosition(point);
}

size_t Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index) {
    // The index counts without this object: of A, B, C, moving A to 1 gives B, A, C, and too large
    // an index puts it last.
    std::unique_ptr<Object> self = Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Searches level by level, so the nearest match wins. The rest of the path is then sought at
    // any depth below that match alone.
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == first)
                return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            open.push_back(child.get());
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::Visit(Among among, const std::function<void(Object&)>& visitor) {
    if (among == Among::Active && !active) return;
    visitor(*this);
    // Walks the live list, so a visitor must not add or remove siblings of its object.
    for (const auto& child : children) child->Visit(among, visitor);
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Vec2 Object::AnchorPoint() const {
    if (!parent) return {};
    // A parent's origin is at its pivot. For a centred parent 200 wide and the anchor "left", the
    // x offset is 0 - .5 and the point lies at -100.
    const Vec2 offset = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    return offset == Vec2{} ? offset : offset * parent->Size();
}

Vec2 Object::WorldPosition() const {
    return parent ? parent->WorldTransform() * (position + AnchorPoint()) : position;
}

void Object::SetWorldPosition(Vec2 point) {
    position = parent ? parent->WorldTransform().Inverse() * point - AnchorPoint() : point;
}

Affine Object::LocalTransform() const {
    const Vec2 origin = position + AnchorPoint();
    // Mirroring comes after the turn, so that a tilted object looks like its own reflection.
    return mirrored ? Affine::From(origin, -rotation, {-scale.x, scale.y})
                    : Affine::From(origin, rotation, scale);
}

Affine Object::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Object::Size() const {
    return parent && anchorMin != anchorMax ? size + (anchorMax - anchorMin) * parent->Size() : size;
}

Rect Object::LocalRect() const {
    const Vec2 extent = Size();
    // The pivot is the origin: 100 by 40 with pivot (0, .5) runs from (0, -20) to (100, 20).
    return {-pivot * extent, (1.f - pivot) * extent};
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.serial = ++World::Current().componentSerial;
    // The object and serial are set first, as OnCreate may use them. On an active object OnCreate
    // runs before Add returns, so the component's fields must be set already.
    added.CreateOnce();
    added.RefreshRunning();
    return added;
}

}  // namespace tusk
