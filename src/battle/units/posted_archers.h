/// The archers who belong to a tower. They are part of the field, cannot be hit, and shoot with their
/// tower's stats.
#pragma once

#include "battle/units/character_main.h"

namespace tusk {

class HomeBase;

class PostedArcher : public CharacterMain {
public:
    void Describe(Fields& fields) override;
    void NormalAttack() override;
    void CheckTargetAtkStatus() override { checkEnemyTarget = false; }

    /// The tower is coming down, and the archer with it.
    void OnLoseEvent();

    Template arrow;
    Ref<Object> firePoint;
    Ref<HomeBase> homebase;

protected:
    enum Sounds { kShotSound };

    using CharacterMain::CharacterMain;

    void OnStart() override;
};

/// Covers the approach, and leaves whoever has reached the tower to the tower.
class TowerArcher : public PostedArcher {
public:
    /// The tilt, in degrees, for aiming along that line.
    static float LookAtTarger(Vec2 line);

protected:
    using PostedArcher::PostedArcher;

private:
    void OnStart() override;
    void OnFrame() override;
    void SpawnArrow();
};

class ArrowHomeBasePlayer final : public TowerArcher {
public:
    ArrowHomeBasePlayer() : TowerArcher(Army::Player) {}
};

class ArrowHomeBaseEnemy final : public TowerArcher {
public:
    ArrowHomeBaseEnemy() : TowerArcher(Army::Enemy) {}
};

/// Shoots only while its army is in retreat.
class HouseArcher : public PostedArcher {
public:
    void NormalAttack() override;

protected:
    using PostedArcher::PostedArcher;

    /// Shoots, if it is free to.
    void CoverRetreat();
};

class ArcherPlayerDefenHouse final : public HouseArcher {
public:
    ArcherPlayerDefenHouse() : HouseArcher(Army::Player) {}

    /// For one that is posted only for a retreat: any other order sends it indoors.
    void Init();

private:
    void OnFrame() override;
    void OnDisable() override { RemoveListener(); }
    void OnContact(Collider& other) override;
};

class ArcherEnemyDefenHouse final : public HouseArcher {
public:
    ArcherEnemyDefenHouse() : HouseArcher(Army::Enemy) {}

private:
    void OnPhysicsStep() override {}
    void OnFrame() override;
};

}  // namespace tusk
