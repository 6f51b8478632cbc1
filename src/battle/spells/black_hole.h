/// Black holes: the spell's, which swallows units, and the mage bosses', which only hurt.
#pragma once

#include "battle/kill_zones.h"
#include "battle/projectiles/projectile.h"

namespace tusk {

/// The spell's launcher. It opens the hole at the enemy unit that has come nearest, and is gone.
class BlackHold final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    Template blackHoldActive;
};

/// A boss's hole: it hurts each unit of one army once for every time that it enters.
class HurtingHole : public Component {
protected:
    explicit HurtingHole(Army victims) : victims(victims) {}

    void OnContact(Collider& other) override;
    void OnContactEnd(Collider& other) override;
    void OnDisable() override { hurt.LeaveAll(); }

private:
    Army victims;
    OncePerOverlap hurt{&ActorLife::checkSkillMage};
};

/// The player's hole. As the spell it seizes every enemy but a boss, and drags it to the kill zone at its
/// centre.
class BlackHoldActive final : public HurtingHole {
public:
    BlackHoldActive() : HurtingHole(Army::Enemy) {}

    void Describe(Fields& fields) override;
    void Init(bool asMageBossSkill);

private:
    void OnContact(Collider& other) override;

    bool isMageBossSkill = false;
    Ref<Object> colliderdestroy;
};

/// The enemy mage boss's.
class BlackHoldUltyMageBoss final : public HurtingHole {
public:
    BlackHoldUltyMageBoss() : HurtingHole(Army::Player) {}
};

/// Seizes the player's units, bosses and all. None of the present templates has it.
class BlackHoldUltyMageBossPlayer final : public Component {
private:
    void OnContact(Collider& other) override;
};

/// Closes a hole: the spell's after the spell's time, and any other after its own.
class OffBlackHold final : public DestroyMe {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    SpellType spell = SpellType::Null;
};

}  // namespace tusk
