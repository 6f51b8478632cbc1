/// Overlap queries and contacts: `Use<Physics>()`. The field is one long lane, so each layer is simply
/// a list sorted by x.
#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace tusk {

class Physics {
public:
    /// The colliders that overlap, layer by layer and left to right. Shapes are those of the last
    /// step, but a collider that has since been switched off or left the layers is not found.
    void Overlap(const Shape& shape, LayerMask layers, std::vector<Ref<Collider>>& found) const;
    std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers) const;
    std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, LayerMask layers) const;

    /// Reports the contacts that have ended and then those that have begun, oldest collider first, to
    /// every component of both objects. Only the pairs of layers listed in the project touch.
    void Step();

private:
    friend class Collider;

    struct Entry {
        Shape shape;
        Ref<Collider> collider;
        std::uint64_t id;
    };

    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Ref<Collider> first, second;

        bool operator<(const Contact& other) const { return ids < other.ids; }
    };

    void Add(Collider& collider);
    void RefreshShapes();
    std::vector<Contact> FindContacts() const;
    static void Sweep(const std::vector<Entry>& left, const std::vector<Entry>& right,
                      std::vector<Contact>& found);
    static bool IsCurrent(const Contact& contact);
    static void Report(const Contact& contact, void (Component::*callback)(Collider&));

    std::array<std::vector<Entry>, kLayerCount> layers;
    std::vector<Entry> arrivals;
    std::vector<Contact> contacts;
    std::uint64_t lastId = 0;
};

}  // namespace tusk
