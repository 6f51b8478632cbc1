/// An upright box or a circle that queries can find and that reports contacts. It follows its
/// object's place and scale, and stands on its object's layer. Nothing pushes anything.
#pragma once

#include "engine/core/component.h"

namespace tusk {

/// A collider's outline in world space.
struct Shape {
    static Shape Circle(Vec2 centre, float radius) {
        return {Rect::Around(centre, Vec2(2 * radius)), radius};
    }

    bool Overlaps(const Shape& other) const {
        if (!bounds.Overlaps(other.bounds)) return false;
        if (radius == 0) return other.radius == 0 || other.Overlaps(*this);
        const Vec2 centre = bounds.Centre();
        const Vec2 nearest = other.radius == 0 ? other.bounds.Nearest(centre) : other.bounds.Centre();
        return LengthSquared(nearest - centre) <= (radius + other.radius) * (radius + other.radius);
    }

    Rect bounds;
    float radius = 0;  ///< 0 for a box.
};

class Collider final : public Component {
public:
    void Describe(Fields& fields) override;

    Shape WorldShape() const;

    Vec2 size{};
    float radius = 0;  ///< Above 0, it is a circle.
    Vec2 offset{};

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    /// Tells one spell of being switched on from the next, so that a reused object's contacts are new.
    std::uint64_t id = 0;
};

/// Moves its object at a steady velocity.
class Body final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 velocity{};

private:
    void OnPhysicsStep() override;
};

}  // namespace tusk
