/*
 * Carries interface items along with the pointer. On creation an item hands itself and a camera to
 * its handler. When a drag begins, the handler picks the item or its copy, notes its parent, place
 * and opacity, and moves it under the controller's container. The carried item then hears of the
 * drag through BeginDrag, Drag and EndDrag, and the notes serve to put it back. A world item also
 * moves an object on the field through the camera, while the item itself is transparent.
 */
#include "framework/controls/drag_and_drop.h"

#include "engine/content/fields.h"
#include "framework/math/camera_helper.h"

namespace tusk::framework {

TUSK_COMPONENT(UIDragController);
TUSK_COMPONENT(UIDragableItem);
TUSK_COMPONENT(UIDragableWorldItem);

void UIDragController::Describe(Fields& fields) {
    fields("dragContainer", dragContainer);
}

void UIDragHandler::SetUp(UIDragableItem& pOwner, Camera* pCamera) {
    owner = pOwner;
    renderCamera = pCamera;
    // Looked up only here, so the item must already be under a controller when it is created.
    // Drags rely on both the controller and its container.
    dragController = GetObject().GetInParents<UIDragController>();
}

UIDragableItem& UIDragHandler::GetDragableItem() {
    if (owner->dragOriginal) return *owner;
    if (!clone) {
        Object& copy = Instantiate(GetObject(), dragController->dragContainer.Get());
        copy.SetSize(GetObject().Size());
        clone = copy.Get<UIDragableItem>();
        clone->Cloned();
    }
    return *clone;
}

bool UIDragHandler::TakesDrag(Vec2 /*direction*/) const {
    return owner && owner->enableDrag;
}

void UIDragHandler::OnDragBegin(const PointerEvent& event) {
    // When this returns early `carried` stays empty, and the later drag and end events do nothing.
    if (!TakesDrag(event.delta)) return;
    Object& container = *dragController->dragContainer;
    carried = GetDragableItem();
    Object& item = carried->GetObject();
    preParent = item.Parent();
    preSiblingIndex = item.SiblingIndex();
    preLocalPosition = item.position;
    preOpacity = item.opacity;

    item.SetParentKeepingPosition(&container);
    carried->BeginDrag(event);
    item.SetActive(true);
    // Not by switching it off, which would end the drag of an item that is carried itself.
    if (dontShowItem) item.opacity = 0;
}

void UIDragHandler::OnDrag(const PointerEvent& event) {
    if (!carried) return;
    carried->GetObject().SetWorldPosition(Canvas::ToScreen().Inverse() * event.position);
    carried->Drag(event);
}

void UIDragHandler::OnDragEnd(const PointerEvent& event) {
    // Emptied before EndDrag runs, so the handler no longer counts the item as carried whatever
    // EndDrag does.
    const Ref<UIDragableItem> dropped = std::exchange(carried, {});
    if (!dropped) return;
    // The item hears of the drop while it still lies where it was let go; it is put back only
    // afterwards.
    dropped->EndDrag(event);
    Object& item = dropped->GetObject();
    // Without a parent to go back to, as when it went away during the drag, the item is destroyed.
    if (!preParent) return item.Destroy();
    item.SetParent(preParent.Get());
    item.SetSiblingIndex(preSiblingIndex);
    item.position = preLocalPosition;
    item.opacity = preOpacity;
    // A copy's own parent is the container, where it waits switched off until the next drag
    // switches it on.
    if (dropped != owner) item.SetActive(false);
}

void UIDragHandler::OnDestroy() {
    // The copy lies under the container and not under this object, so it has to be destroyed
    // separately.
    if (clone) clone->GetObject().Destroy();
}

void UIDragableItem::Describe(Fields& fields) {
    fields("enableDrag", enableDrag)("dragOriginal", dragOriginal).IfNamed("renderCamera", renderCamera);
}

void UIDragableItem::BeginDrag(const PointerEvent& /*eventData*/) {
    GetCanvasGroup().takesHits = false;
    dragging = true;
}

void UIDragableItem::EndDrag(const PointerEvent& /*eventData*/) {
    GetCanvasGroup().takesHits = true;
    dragging = false;
}

void UIDragableItem::OnCreate() {
    if (!renderCamera) renderCamera = Camera::Main();
    GetDragHandler().SetUp(*this, renderCamera.Get());
}

void UIDragableItem::OnStart() {
    // The camera may come later in its screen.
    if (!renderCamera) GetDragHandler().renderCamera = renderCamera = Camera::Main();
}

void UIDragableWorldItem::Describe(Fields& fields) {
    UIDragableItem::Describe(fields);
    fields("worldObjPrefab", worldObjPrefab);
}

Object& UIDragableWorldItem::GetWorldItem() {
    if (!mWorldObj) mWorldObj = Instantiate(worldObjPrefab);
    return *mWorldObj;
}

void UIDragableWorldItem::BeginDrag(const PointerEvent& eventData) {
    UIDragableItem::BeginDrag(eventData);
    // Placed before it is switched on, so that it does not appear at the spot where the last drag
    // left it.
    MoveWorldItem(eventData);
    GetWorldItem().SetActive(true);
}

void UIDragableWorldItem::Drag(const PointerEvent& eventData) {
    MoveWorldItem(eventData);
}

void UIDragableWorldItem::EndDrag(const PointerEvent& eventData) {
    UIDragableItem::EndDrag(eventData);
    GetWorldItem().SetActive(false);
    MoveWorldItem(eventData);
}

void UIDragableWorldItem::OnCreate() {
    UIDragableItem::OnCreate();
    GetDragHandler().dontShowItem = true;
}

void UIDragableWorldItem::OnDestroy() {
    if (mWorldObj) mWorldObj->Destroy();
}

void UIDragableWorldItem::MoveWorldItem(const PointerEvent& event) {
    GetWorldItem().SetWorldPosition(
        CameraHelper::ScreenPointToWorldPoint(*GetDragHandler().renderCamera, event.position));
}

}  // namespace tusk::framework
