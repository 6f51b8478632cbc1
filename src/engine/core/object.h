/// A node of the scene: a name, a place, components and children. Its parent owns it, and the world
/// owns the roots.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tusk {

class Component;

/// Where an object sits in its parent. On the field only the first four matter; in the interface an
/// object is also a rectangle, pinned to a point or stretched over a part of its parent's.
struct Placement {
    Vec2 position{};  ///< Of its pivot, from its anchor.
    float rotation = 0;
    Vec2 scale{1, 1};
    bool mirrored = false;  ///< Turned round to face the other way.
    float opacity = 1;      ///< Of itself and everything under it.

    Vec2 size{};  ///< Added to the span between the anchors.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

/// Whether a search also looks at objects that are switched off.
enum class Among { Active, All };

class Object final : public Entity, public Placement {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer;

    /// Its own switch, and whether it and all its ancestors are switched on.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool on);

    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    void DestroyChildren();

    /// Lets a root object outlive its screen. It does nothing for one that has a parent.
    void KeepAcrossScreens() { kept = true; }

    /// For pools: switches it off and ends every call, tween and subscription owned by anything in it.
    void Recycle();

    // Hierarchy

    Object* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Object& Child(size_t index) const { return *children.at(index); }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    Object& AddChild(std::string childName);

    /// Keeps its placement, so it may move; none makes it a root.
    void SetParent(Object* newParent);
    void SetParentKeepingPosition(Object* newParent);

    /// Later siblings are drawn on top.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void BringToFront() { SetSiblingIndex(SIZE_MAX); }

    /// The nearest descendant of that name; "a/b" is the nearest b under the nearest a.
    Object* Find(std::string_view path) const;
    bool IsWithin(const Object& ancestor) const;

    /// Visits itself and its descendants in drawing order. The visitor must not rearrange them.
    void Visit(Among among, const std::function<void(Object&)>& visitor);
    std::string Path() const override;

    // Geometry. World space is the field, or for the interface its canvas, with zero at the centre.

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);
    Affine LocalTransform() const;
    Affine WorldTransform() const;

    /// Its rectangle, with the stretch between its anchors worked in.
    Vec2 Size() const;
    void SetSize(Vec2 wanted) { size += wanted - Size(); }
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Add(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// These three look at the object itself first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Among among = Among::All) {
        std::vector<T*> all;
        Visit(among, [&all](Object& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

private:
    friend class World;

    explicit Object(std::string name);

    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    Vec2 AnchorPoint() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool kept = false;
};

}  // namespace tusk
