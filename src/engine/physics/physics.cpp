/*
 * Keeps colliders in one list per layer, sorted by left edge, and answers queries and finds
 * contacts from those lists. A step refreshes the shapes, finds the present contacts, compares
 * them with the last step's and reports the differences. New colliders wait in arrivals until the
 * next step. An entry counts as live while its id equals its collider's, which is how a
 * switched-off or re-enabled collider is told from the one that was listed.
 */
#include "engine/physics/physics.h"

#include <bit>

#include "engine/content/content.h"

namespace tusk {

void Physics::Add(Collider& collider) {
    collider.id = ++lastId;
    // The shape is left empty, as RefreshShapes fills it in before the entry is searched.
    arrivals.push_back({{}, collider, collider.id});
}

void Physics::Overlap(const Shape& shape, LayerMask mask, std::vector<Ref<Collider>>& found) const {
    found.clear();
    // Takes the set bits from the lowest up, clearing one each time: mask 1010 in binary visits
    // layer 1, then layer 3.
    for (std::uint32_t left = mask.bits; left != 0; left &= left - 1) {
        for (const Entry& entry : layers[std::countr_zero(left)]) {
            // The list is sorted by left edge, so all later entries start beyond the shape as
            // well.
            if (entry.shape.bounds.min.x > shape.bounds.max.x) break;
            if (!shape.Overlaps(entry.shape)) continue;
            const Collider* collider = entry.collider.Get();
            // The lists date from the last step, so the id and the layer are checked as they are
            // now.
            if (collider && collider->id == entry.id && mask.Has(collider->GetObject().layer)) {
                found.push_back(entry.collider);
            }
        }
    }
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) const {
    std::vector<Ref<Collider>> found;
    Overlap(Shape::Circle(centre, radius), mask, found);
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 centre, Vec2 size, LayerMask mask) const {
    std::vector<Ref<Collider>> found;
    Overlap({Rect::Around(centre, size)}, mask, found);
    return found;
}

void Physics::Step() {
    RefreshShapes();
    // The new contacts are in place before any callback runs. Both lists are sorted by ids, which
    // set_difference relies on.
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    std::vector<Contact> ended, begun;
    std::set_difference(before.begin(), before.end(), contacts.begin(), contacts.end(),
                        std::back_inserter(ended));
    std::set_difference(contacts.begin(), contacts.end(), before.begin(), before.end(),
                        std::back_inserter(begun));
    // Not filtered by IsCurrent: when one collider has been switched off, the other must still
    // hear that the contact ended.
    for (const Contact& contact : ended) Report(contact, &Component::OnContactEnd);
    for (const Contact& contact : begun) {
        // An earlier contact of this step may have put one of the two away.
        if (IsCurrent(contact)) Report(contact, &Component::OnContact);
    }
}

void Physics::RefreshShapes() {
    const auto isGone = [](const Entry& entry) { return !entry.collider || entry.collider->id != entry.id; };
    for (int index = 0; index < kLayerCount; ++index) {
        std::erase_if(layers[index], [&](const Entry& entry) {
            if (isGone(entry)) return true;
            if (entry.collider->GetObject().layer.index == index) return false;
            // The object has changed layers. Its entry waits with the new ones and is filed under
            // its present layer below.
            arrivals.push_back(entry);
            return true;
        });
    }
    for (const Entry& entry : arrivals) {
        // A collider may have been switched off again, or destroyed, before it was ever filed.
        if (!isGone(entry)) layers[entry.collider->GetObject().layer.index].push_back(entry);
    }
    arrivals.clear();

    // An insertion sort, since hardly anything changes places between two steps.
    for (std::vector<Entry>& entries : layers) {
        // Entries before i already have fresh shapes and are in order. Larger left edges shift up
        // one place until the new one fits; equal edges keep their order.
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry entry = entries[i];
            entry.shape = entry.collider->WorldShape();
            size_t place = i;
            for (; place > 0 && entries[place - 1].shape.bounds.min.x > entry.shape.bounds.min.x; --place) {
                entries[place] = entries[place - 1];
            }
            entries[place] = entry;
        }
    }
}

std::vector<Physics::Contact> Physics::FindContacts() const {
    std::vector<Contact> found;
    for (const auto& [first, second] : GetContent().GetProject().contacts) {
        Sweep(layers[first.index], layers[second.index], found);
        // Sweep finds a pair from the side that starts further left. If a shape on the first layer
        // spans 0 to 4 and one on the second spans -1 to 1, this second call finds them. A layer
        // paired with itself needs one sweep, since its list plays both parts.
        if (first != second) Sweep(layers[second.index], layers[first.index], found);
    }
    // Two shapes that start at the same x are found from both sides.
    std::sort(found.begin(), found.end());
    // Sorting has put equal ids side by side, which unique needs.
    const auto repeats = std::ranges::unique(found, {}, &Contact::ids);
    found.erase(repeats.begin(), repeats.end());
    return found;
}

/// Finds the overlaps in which the shape from `right` starts within the shape from `left`.
void Physics::Sweep(const std::vector<Entry>& left, const std::vector<Entry>& right,
                    std::vector<Contact>& found) {
    // Left edges rise along both lists, so this start moves forward and does not have to go back
    // for the next shape.
    auto from = right.begin();
    for (const Entry& a : left) {
        while (from != right.end() && from->shape.bounds.min.x < a.shape.bounds.min.x) ++from;
        for (auto b = from; b != right.end() && b->shape.bounds.min.x <= a.shape.bounds.max.x; ++b) {
            // A collider meets itself when a layer is swept against itself.
            if (a.id == b->id || !a.shape.Overlaps(b->shape)) continue;
            // The lower id goes first, so a pair has the same key whichever side found it, and
            // contacts compare equal from step to step.
            const Entry& older = a.id < b->id ? a : *b;
            const Entry& newer = a.id < b->id ? *b : a;
            found.push_back({{older.id, newer.id}, older.collider, newer.collider});
        }
    }
}

bool Physics::IsCurrent(const Contact& contact) {
    // Ids are compared as well as references, since a collider that was switched off and on again
    // has a new id and its contact must begin anew.
    return contact.first && contact.second && contact.ids == std::pair(contact.first->id, contact.second->id);
}

void Physics::Report(const Contact& contact, void (Component::*callback)(Collider&)) {
    const auto tell = [callback](const Ref<Collider>& listener, std::uint64_t id,
                                 const Ref<Collider>& other) {
        // The other collider need only exist; it may have been switched off, as happens when a
        // contact ends.
        if (!listener || !other) return;
        const auto& components = listener->GetObject().Components();
        // A callback may add components or switch the listener off, so the size and the id are
        // read again on each pass. An iterator could be left dangling.
        for (size_t i = 0; i < components.size() && listener->id == id; ++i) {
            Component& component = *components[i];
            if (component.IsRunning()) Guarded(&component, [&] { (component.*callback)(*other); });
        }
    };
    // Both sides are told, the older first. If its callback switches the newer one off, the second
    // call tells nobody.
    tell(contact.first, contact.ids.first, contact.second);
    tell(contact.second, contact.ids.second, contact.first);
}

}  // namespace tusk
