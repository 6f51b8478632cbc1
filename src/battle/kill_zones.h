/// Small components that take things off the field: units that touch them, or their own object in time.
#pragma once

#include "battle/data/enums.h"
#include "engine/core/component.h"

namespace tusk {

/// Removes the units of one army that touch it. It is no kill: nothing plays, and no quest counts it.
class KillZone : public Component {
protected:
    KillZone(Army victims, bool sparesBosses) : victims(victims), sparesBosses(sparesBosses) {}

private:
    void OnContact(Collider& other) override;

    Army victims;
    bool sparesBosses;
};

class DestroyEnemy final : public KillZone {
public:
    DestroyEnemy() : KillZone(Army::Enemy, true) {}
};

class DestroyPlayer final : public KillZone {
public:
    DestroyPlayer() : KillZone(Army::Player, false) {}
};

class DestroySkillPlayer final : public KillZone {
public:
    DestroySkillPlayer() : KillZone(Army::Player, false) {}
};

/// Gives `cast` back to its pool when something tagged "DestroyBlackHole" touches it.
class DestroyBlackHold final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> cast;

private:
    void OnContact(Collider& other) override;
};

/// Gives its object back to its pool, that much game time after it was switched on.
class DestroyMe : public Component {
public:
    void Describe(Fields& fields) override;

    float timeToDestroy = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Expire();
};

}  // namespace tusk
