/// What falls on a spot instead of flying there.
#pragma once

#include "battle/projectiles/projectile.h"

namespace tusk {

/// A Mage's bolt, which hurts and throws back every enemy around it. A DestroyMe beside it ends it.
class Thuder final : public Projectile {
public:
    void Describe(Fields& fields) override;
    void init();

private:
    void Thunder();

    Ref<CharacterSpine> spine;
    Sound sound;
};

/// A ranger boss's volley. It hurts only the first thing that it touches, and only if that is a unit.
class ArrowSkillBoss final : public Projectile {
public:
    void Describe(Fields& fields) override;
    void init();

private:
    void OnContact(Collider& other) override;

    Ref<Collider> dmg;
};

}  // namespace tusk
