#include "engine/draw/draw_world.h"

#include "engine/core/input.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"
#include "engine/draw/texture_camera.h"
#include "engine/draw/view.h"

namespace tusk {
namespace {

/// Object::Get for a final class. It is asked of every object on every frame, and this is far quicker.
template <class T>
const T* Exact(const Object& object) {
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        if (&typeid(*component) == &typeid(T)) return static_cast<const T*>(component);
    }
    return nullptr;
}

template <class T>
bool RunsExact(const Object& object) {
    const T* component = Exact<T>(object);
    return component && component->IsRunning();
}

/// Whether it is drawn at a place of its own in the order, and not along with its parent.
bool StandsApart(const Object& object, const Painter& painter) {
    return painter.onField ? RunsExact<SortingGroup>(object) || Exact<Canvas>(object)
                           : RunsExact<Canvas>(object);
}

/// With `only`, what is on any other layer is left out.
void DrawTree(const Object& object, Painter painter, const LayerMask* only) {
    painter.tint.a *= object.opacity;
    if (painter.tint.a <= 0) return;
    painter.transform = painter.transform * object.LocalTransform();
    for (const auto step : {&Component::Restyle, &Component::Draw}) {
        if (only && !only->Has(object.layer)) break;
        for (const auto& component : object.Components()) {
            if (component->IsRunning()) Guarded(component.get(), [&] { (*component.*step)(painter); });
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !StandsApart(*child, painter)) DrawTree(*child, painter, only);
    }
}

/// What stands apart still moves and fades with its ancestors.
void DrawApart(const Object& object, Painter painter, const LayerMask* only = nullptr) {
    if (object.Parent()) painter.transform = painter.transform * object.Parent()->WorldTransform();
    for (const Object* above = object.Parent(); above; above = above->Parent())
        painter.tint.a *= above->opacity;
    DrawTree(object, painter, only);
}

/// A root or a sorting group on the field.
struct Piece {
    int order;
    float y;
    const Object* object;
};

void CollectPieces(const Object& object, std::vector<Piece>& pieces) {
    if (!object.IsActive() || Exact<Canvas>(object)) return;
    const SortingGroup* group = Exact<SortingGroup>(object);
    if (group && !group->IsRunning()) group = nullptr;
    if (group || !object.Parent())
        pieces.push_back({group ? group->order : 0, object.WorldPosition().y, &object});
    for (const auto& child : object.Children()) CollectPieces(*child, pieces);
}

void DrawPieces(const World& world, Painter painter, const LayerMask* only) {
    std::vector<Piece> pieces;
    for (const auto& root : world.Roots()) CollectPieces(*root, pieces);
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return std::pair(piece.order, -piece.y); });

    painter.pixel = Camera::ArtPixel();
    painter.restingScale = painter.transform.x.x;
    painter.onField = true;
    for (const Piece& piece : pieces) DrawApart(*piece.object, painter, only);
}

void DrawField(const World& world, const Camera& camera, DrawList& list) {
    list.background = camera.background;
    Painter painter(list);
    painter.transform = camera.ToScreen();
    DrawPieces(world, painter, nullptr);
    list.AddDeferred();
}

void DrawTexture(const World& world, const TextureCamera& camera, DrawList& list) {
    Painter painter(list);
    painter.transform = camera.ToTexture();
    painter.clip = {{}, Vec2(camera.Key().side)};
    DrawPieces(world, painter, &camera.layers);
    list.AddDeferred();
    list.DivertInto(camera.Key());
}

void DrawCanvases(DrawList& list) {
    Painter painter(list);
    painter.transform = Canvas::ToScreen();
    painter.restingScale = painter.transform.x.x;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) DrawApart(canvas->GetObject(), painter);
}

void DrawEverything(World& world, DrawList& list) {
    list.Reset(world.Get<Display>().size);
    for (const TextureCamera* camera : TextureCamera::Running()) DrawTexture(world, *camera, list);
    if (const Camera* camera = Camera::Main()) DrawField(world, *camera, list);
    DrawCanvases(list);
}

}  // namespace

void DrawWorld(World& world, DrawList& list) {
    DrawEverything(world, list);
    if (!list.glyphs.IsFull()) return;

    // Some letters found no room. Start the page again with only what this frame needs.
    list.glyphs.Wipe();
    DrawEverything(world, list);
}

}  // namespace tusk
