/// What all the things that actors throw have in common.
#pragma once

#include "battle/units/character_main.h"

namespace tusk {

/// It comes from a pool, belongs to its shooter's army and deals its shooter's damage, rolled when it hits.
class Projectile : public Component {
public:
    template <std::derived_from<Projectile> T>
    static T& Spawn(const Template& original, CharacterMain& shooter, Vec2 position, float scale = 1) {
        T& projectile = *Ref<T>(SpawnObject(original, shooter.army, position, scale).template Get<T>());
        projectile.SetShooter(shooter);
        return projectile;
    }

    void SetShooter(CharacterMain& shooter);

protected:
    /// Whether it is a unit of the other army, or either tower.
    bool IsFoe(const Collider& other) const;
    static bool IsTower(const Collider& other);

    void Hurt(CharacterMain* victim, float factor = 1) const;

    /// Moves there, pointing the way it went.
    void FlyTo(Vec2 point) const;
    void Despawn() const;

    ActorRef characterMain;  ///< The shooter.
    Army army = Army::Player;

private:
    static Object& SpawnObject(const Template& original, Army army, Vec2 position, float scale);

    Ref<CharacterStats> stats;  ///< The shooter's, so that it still hurts when the shooter is gone.
};

/// A flight on a parabola. Its time and height are fixed at the launch, but its end may move.
class ArcFlight {
public:
    void Describe(Fields& fields);

    void Launch(Vec2 from, Vec2 to);
    /// Where it is after one more frame.
    Vec2 Advance(Vec2 to);
    bool HasLanded() const { return progress >= 1; }

    float speed = 0;           ///< Along the straight line.
    float arcHeightValue = 5;  ///< The distance, over the height of the arc.

private:
    Vec2 start{};
    float arcHeight = 0;
    float stepScale = 0;
    float progress = 0;
};

/// A point above an actor, which follows it while it is there and then stays where it last was.
class Mark {
public:
    Mark() = default;
    /// It draws a height of 0, 1 or 2.
    explicit Mark(CharacterMain& target);

    Vec2 Follow();

private:
    ActorRef target;
    Vec2 lift{};
    Vec2 lastKnown{};
};

/// Hurts each actor once for as long as it overlaps. The flag sits on the victim, so that all effects of one
/// kind share it.
class OncePerOverlap {
public:
    explicit OncePerOverlap(bool ActorLife::*flag) : flag(flag) {}

    /// Whether the victim is to be hurt.
    bool Enter(CharacterMain* victim);
    void Leave(CharacterMain* victim);
    /// For when the effect ends with victims still inside it.
    void LeaveAll();

private:
    bool ActorLife::*flag;
    std::vector<ActorRef> inside;
};

}  // namespace tusk
