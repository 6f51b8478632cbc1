/// Interface items that can be carried about. Each goes back to its place when it is let go; what a
/// drop means is for a derived item to say, in EndDrag.
#pragma once

#include "engine/content/template.h"
#include "engine/draw/view.h"
#include "engine/ui/pointer.h"

namespace tusk::framework {

class UIDragableItem;

/// Sits above the items, and names the object that holds them while they are carried.
class UIDragController final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> dragContainer;
};

/// Hears the pointer for the item on its object, which adds it.
class UIDragHandler final : public PointerTarget {
public:
    void SetUp(UIDragableItem& pOwner, Camera* pCamera);

    /// What is carried: the owner, or else its one copy, made on first use and destroyed with it.
    UIDragableItem& GetDragableItem();

    Ref<Camera> renderCamera;
    bool dontShowItem = false;

private:
    bool TakesDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnDestroy() override;

    Ref<UIDragableItem> owner, clone, carried;
    Ref<UIDragController> dragController;

    Ref<Object> preParent;
    size_t preSiblingIndex = 0;
    Vec2 preLocalPosition{};
    float preOpacity = 1;
};

class UIDragableItem : public Component {
public:
    void Describe(Fields& fields) override;

    UIDragHandler& GetDragHandler() const { return GetObject().GetOrAdd<UIDragHandler>(); }
    PointerGroup& GetCanvasGroup() const { return GetObject().GetOrAdd<PointerGroup>(); }

    /// These are called on what is carried, which may be a copy.
    virtual void Cloned() {}
    virtual void BeginDrag(const PointerEvent& eventData);
    virtual void Drag(const PointerEvent& /*eventData*/) {}
    virtual void EndDrag(const PointerEvent& eventData);

    Ref<Camera> renderCamera;   ///< The main one, unless another is named.
    bool dragOriginal = false;  ///< It is carried itself, and not as a copy.
    bool enableDrag = false;
    bool dragging = false;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// What follows the pointer is an object on the field, in place of the item.
class UIDragableWorldItem : public UIDragableItem {
public:
    void Describe(Fields& fields) override;

    /// Made on first use, and destroyed with the item.
    Object& GetWorldItem();

    void BeginDrag(const PointerEvent& eventData) override;
    void Drag(const PointerEvent& eventData) override;
    void EndDrag(const PointerEvent& eventData) override;

    Template worldObjPrefab;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MoveWorldItem(const PointerEvent& event);

    Ref<Object> mWorldObj;
};

}  // namespace tusk::framework
