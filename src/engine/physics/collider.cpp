/*
 * Gives colliders their outline in the world and moves bodies by their velocity; a collider joins
 * Physics when enabled, which gives it an id, and leaves by dropping that id.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace tusk {

TUSK_COMPONENT(Collider);
TUSK_COMPONENT(Body);

void Collider::Describe(Fields& fields) {
    fields("size", size)("radius", radius)("offset", offset);
}

Shape Collider::WorldShape() const {
    const Affine transform = GetObject().WorldTransform();
    // A circle stays a circle under uneven scale and takes the larger one: radius 2 at scale 3 x 1
    // becomes 6.
    if (radius > 0)
        return Shape::Circle(transform * offset, radius * std::max(Length(transform.x), Length(transform.y)));
    // For a turned object this is the upright box around the turned one.
    return {transform.Bounds(Rect::Around(offset, size))};
}

void Collider::OnEnable() {
    Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    // Ids start at 1, so 0 matches no entry. Physics discards the stale entry at its next step.
    id = 0;
}

void Body::Describe(Fields& fields) {
    fields("velocity", velocity);
}

void Body::OnPhysicsStep() {
    GetObject().SetWorldPosition(GetObject().WorldPosition() + velocity * Clock::kStep);
}

}  // namespace tusk
