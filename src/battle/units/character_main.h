/// The base of every actor of a battle: units, bosses, towers and their archers. It senses, walks, faces,
/// takes damage and is knocked back; what to do with all that is each class's own business.
#pragma once

#include "battle/side.h"
#include "battle/units/character_spine.h"
#include "battle/units/character_stats.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"

namespace tusk {

class Bar;
class CharacterMain;
class EnemyAIController;
class GameManager;

enum class CharacterStates {
    Idle,
    Run,
    NormalAttack,
    ActiveAttack,  ///< The class's skill.
    KnockBack,
    Die,
    Win,
    Lose,
    Defend,
    HomeBase,  ///< Retreating.
    Appear,
    Summoner,
    Freeze,
};
constexpr auto NamesOf(CharacterStates) {
    return std::array{"Idle", "Run",    "NormalAttack", "ActiveAttack", "KnockBack", "Die",   "Win",
                      "Lose", "Defend", "HomeBase",     "Appear",       "Summoner",  "Freeze"};
}

/// A reference to one life of an actor. It reads as none once the actor has gone back to its pool, so
/// that nobody chases what the object becomes next.
class ActorRef {
public:
    ActorRef(CharacterMain* actor = nullptr);

    CharacterMain* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    CharacterMain* operator->() const { return &*Ref<CharacterMain>(Get()); }

private:
    Ref<CharacterMain> actor;
    Owner life = Owner::Forever();
};

/// Lets a job run at most `rate` times a second of game time.
class Throttle {
public:
    bool IsDue(float rate);

private:
    double last = -1;
};

using Colliders = std::vector<Ref<Collider>>;

/// All that changes in the course of an actor's life. It is one record so that a new life can start
/// from a blank one.
struct ActorLife {
    CharacterStates state = CharacterStates::Idle;
    ActorRef enemyTarget;
    Colliders boxCheckEnemy;  ///< What it last sensed.
    bool hasSensed = false;

    Vec2 moveTarget{};  ///< It stops `attackRange` short of this.
    float speed = 0;
    bool move = false;              ///< It is on its way.
    bool checkMove = false;         ///< It may move.
    bool checkEnemyTarget = false;  ///< It is busy with an attack.
    bool checkAttack = false;       ///< It is attacking, and so takes no post in the formation.

    bool isDead = false;
    bool isKnockBack = false;
    bool isImmortal = false;  ///< Safe from another knock-back, though not from damage.

    bool checkSkillArcher = false;  ///< A piercing arrow has hurt it and is still passing through.
    bool checkSkillMage = false;    ///< The same for a boss's black hole.
    bool isHaveWarriorSpell = false;
    bool isHaveKnightSpell = false;
    bool isHaveMinerSpell = false;

    Throttle sensing, scaling, sparking;
};

/// An actor's object stands directly on the field: its position is a point of the world.
class CharacterMain : public Component, public ActorIdentity, public ActorLife {
public:
    using State = CharacterStates;

    void Describe(Fields& fields) override;

    Vec2 Position() const { return GetObject().position; }
    const Side& GetSide() const { return SideOf(army); }
    const BaseStats& Stats() const { return *characterStats->baseStats; }

    /// Its own army's order.
    Status Order() const;

    /// Works out its stats, and fills its health bar.
    void InitData();

    /// Die, Win and Lose are final, and the dead can enter nothing but Die.
    void ChangeState(State newState);
    bool IsInFinalState() const { return state == State::Die || state == State::Win || state == State::Lose; }
    bool IsOutOfAction() const { return isDead || IsInFinalState(); }

    /// The one place where health is lost. An override changes the damage and passes it on.
    virtual void TakeDame(float damage, CharacterMain* main = nullptr);

    /// For whoever changes its health in another way.
    void RefreshHealthBar();

    /// Throws it backwards, after which it is safe from that for a while.
    void KnockBack();
    bool CanBeKnockedBack() const;

    void UpdateBoxCheckEnemy(float rate);
    void UpdateScale(float rate);
    /// Turns it towards its target, or else its goal.
    void CheckRotate();

    virtual void NormalAttack() {}
    /// An attack is over: what next, under the one order or the other?
    virtual void CheckTargetAtkStatus() {}
    virtual void CheckTargetDefendStatus() {}
    /// Stops it listening for orders.
    void RemoveListener();

    int SizeAttack = 0;     ///< How far it senses.
    float attackRange = 0;  ///< How near it goes.
    bool canKnockBack = false;
    LayerMask layerCheckEnemy;

    Ref<CharacterStats> characterStats;
    Ref<CharacterSpine> spine;
    Ref<MixAndMatchSkin> mixSkin;
    Ref<Bar> slider;

protected:
    explicit CharacterMain(Army side) { army = side; }

    void OnCreate() override;
    void OnContact(Collider& other) override;

    /// Forgets its last life, and stands at ease where it is.
    void BeginLife();

    virtual void EnterNewState() {}
    virtual void ExitCurrentState() {}
    /// A hit has just taken the last of its health.
    virtual void OnKilled() {}
    /// A knock-back has ended with it still in action.
    virtual void OnLanded() {}

    void Face(bool left);
    void StepTowardsGoal(float standOff, float seconds);
    bool SensesEnemies() const { return !boxCheckEnemy.empty(); }
    CharacterMain* RandomSensed() const;
    bool HasDeadTarget() const { return enemyTarget && enemyTarget->isDead; }
    void PlaySound(size_t index) const;

    /// Runs `then` when the clip completes, or at once if none started.
    void AfterClip(const CharacterSpine::Entry& clip, std::function<void()> then);

    Ref<GameManager> manager;
    Ref<EnemyAIController> enemyAIController;

private:
    void OnPhysicsStep() override;
    Routine ImmortalCountdown();
    void ShowSpark(const CharacterMain* attacker);

    std::vector<Sound> audioCl;
    Ref<AudioSource> audioSource;
    Template hitEffect, landingEffect;
    float maxScale = 1;  ///< At the front of the lane.
};

/// The actor that a collider belongs to, if both are still there.
CharacterMain* ActorOf(const Ref<Collider>& collider);

/// The actors of those colliders, in order, which stay valid while hits are dealt among them.
std::vector<CharacterMain*> ActorsOf(const Colliders& colliders);
std::vector<CharacterMain*> ActorsWithin(Vec2 centre, float radius, LayerMask layers);

inline ActorRef::ActorRef(CharacterMain* actor)
    : actor(actor), life(actor ? Owner(actor) : Owner::Forever()) {}

inline CharacterMain* ActorRef::Get() const {
    return life.IsAlive() ? actor.Get() : nullptr;
}

}  // namespace tusk
