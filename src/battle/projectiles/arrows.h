/// The arrows. Each is spawned through Projectile::Spawn, and gives itself back to its pool.
#pragma once

#include "battle/projectiles/projectile.h"

namespace tusk {

/// The ordinary arrow, which hits the first enemy or tower in its way. At a near target it flies flat to
/// where that stood, and at a far one in an arc that follows it.
class Arrow final : public Projectile {
public:
    void Describe(Fields& fields) override;

    void Launch(CharacterMain& victim, float aimHeight);
    void LaunchNear(Vec2 point);

    bool checkArrow = false;  ///< It is a far shot.

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnContact(Collider& other) override;

    Vec2 target{};
    ArcFlight flight;
    Mark mark;
};

/// A tower archer's, which always flies in an arc.
class Arrow_straightshot final : public Projectile {
public:
    void Describe(Fields& fields) override;
    void Launch(CharacterMain& victim);

private:
    void OnLateFrame() override;
    void OnContact(Collider& other) override;

    ArcFlight flight;
    Mark mark;
};

/// A Ranger's skill, which flies straight through the enemy's line for a moment.
class ArrowSkill final : public Projectile {
public:
    void Describe(Fields& fields) override;
    void Init();

private:
    void OnFrame() override;
    void OnDisable() override { pierced.LeaveAll(); }
    void OnContact(Collider& other) override;
    void OnContactEnd(Collider& other) override { pierced.Leave(ActorOf(other)); }
    Routine TimeLife();

    float speed = 0;
    Ref<CharacterSpine> spine;
    OncePerOverlap pierced{&ActorLife::checkSkillArcher};
};

/// A slow lob at its shooter's target, along an authored curve. None of the present shooters uses it.
class NormalArrow final : public Projectile {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Fly()); }
    void OnContact(Collider& other) override;
    Routine Fly();
    float CurveAt(float t) const;

    std::vector<float> curve;  ///< Evenly spaced keys.
    float heightY = 0;
};

/// Flies one arc between two points again and again, harmlessly, for tuning its look.
class ArrowTest final : public Projectile {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ResetPos(); }
    void OnLateFrame() override;
    void ResetPos();

    Ref<Object> StartPoint, EndPoint;
    ArcFlight flight;
    Vec2 target{};
};

}  // namespace tusk
