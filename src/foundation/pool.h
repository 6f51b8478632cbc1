/// Pools of objects that a battle needs again and again: actors, arrows and effects.
///
/// An object that goes back is recycled (Object::Recycle), which ends every call, tween and
/// subscription that it owns. So whatever is pooled subscribes each time it is taken, not in OnCreate.
#pragma once

#include <unordered_map>

#include "engine/content/template.h"
#include "foundation/singleton.h"

namespace tusk {

/// The copies of one template. The last one given back is the next one handed out.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    /// Contained: the copies are "Warrior_00", "Warrior_01"... under a "Warrior_pool" that belongs to
    /// the screen. Loose: they are roots, named "Spark (1)", "Spark (2)"...
    enum class Kind { Contained, Loose };

    Pool(Template original, Kind kind, int capacity);

    /// Placed but still switched off.
    Object& Take(Vec2 position, float rotation);

    /// Does nothing for an object that is already here.
    void Despawn(Object& object);

    void Preload(int quantity);
    void ReturnPool();
    void DestroyAll();
    bool CheckPoolExist() const { return kind == Kind::Loose || (container && !container->IsDoomed()); }

private:
    Object& CreateCopy();

    Template original;
    Kind kind;
    Ref<Object> container;
    std::vector<Ref<Object>> inactive;
    int copiesMade = 0;
};

/// Marks an object as made by a pool.
class PoolIdentify final : public Component {
public:
    std::weak_ptr<Pool> pool;
    bool isInPool = false;
};

/// The battle's pools, which end with the screen that they were made on.
class SmartPool final : public Singleton<SmartPool> {
public:
    static constexpr int kDefaultPoolSize = 3;

    static void Init(const Template& original, int quantity);
    static void Preload(const Template& original, int quantity);

    /// None when the template is none. The object is placed before it is switched on.
    static Object* Spawn(const Template& original, Vec2 position, float rotation = 0,
                         Vec2 localScale = {1, 1});

    /// An object that no pool made is only switched off.
    static void Despawn(Object& object);

    static void DestroyPool(const Template& original);

    /// Gives back the template's copies that are still under its container.
    static void ReturnPool(const Template& original);
    static void ReturnPoolAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelFinishedLoading();

    std::unordered_map<std::string, std::shared_ptr<Pool>> pools;
};

/// The same idea without containers, and leaving an object's scale alone.
namespace SimplePool {

inline constexpr int kDefaultPoolSize = 3;

void Init(const Template& original, int quantity);
void Preload(const Template& original, int quantity);

/// None when the template is none.
Object* Spawn(const Template& original, Vec2 position, float rotation = 0, Object* parent = nullptr);

/// After `delayTime` of game time. With `resetParent`, an object that is already off is left alone.
/// One that no pool made is destroyed instead, and an error logged.
void Despawn(Object& object, bool resetParent = true, float delayTime = 0);

}  // namespace SimplePool

/// Waits are plain values that cost nothing to make, so equal ones need no cache to be shared.
namespace Yielders {

inline constexpr Wait EndOfFrame = tusk::EndOfFrame();
inline constexpr Wait PhysicsStep = NextPhysicsStep();

constexpr Wait Get(float seconds) {
    return WaitSeconds(seconds);
}

}  // namespace Yielders
}  // namespace tusk
