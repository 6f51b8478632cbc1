/*
 * Hands out copies of templates and takes them back for reuse, with one pool for each template
 * path. Spawn finds or makes the pool through PoolFor, takes a copy that is still off, sets its
 * scale or parent, and only then switches it on. A copy's PoolIdentify links back to its maker, so
 * giving back needs the object alone. SmartPool and SimplePool keep separate maps, yet both give
 * back through SmartPool::Despawn.
 */
#include "foundation/pool.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

using Pools = std::unordered_map<std::string, std::shared_ptr<Pool>>;

struct SimplePools {
    Pools pools;
};

/// The template's pool, made if it has none that is still standing; none for no template.
Pool* PoolFor(Pools& pools, const Template& original, Pool::Kind kind, int capacity) {
    if (!original) return nullptr;
    std::shared_ptr<Pool>& pool = pools[original.Path()];
    // A contained pool whose container went with its screen is replaced in the map here. The
    // capacity counts only when a pool is made, and an existing one ignores it.
    if (!pool || !pool->CheckPoolExist()) pool = std::make_shared<Pool>(original, kind, capacity);
    return pool.get();
}

Pool* SimplePoolFor(const Template& original, int capacity) {
    return PoolFor(Use<SimplePools>().pools, original, Pool::Kind::Loose, capacity);
}

// None for an object without a mark, and also for one whose pool has ended since.
std::shared_ptr<Pool> PoolThatMade(const Object& object) {
    const auto* mark = object.Get<PoolIdentify>();
    return mark ? mark->pool.lock() : nullptr;
}

void AfterGameTime(Object& object, float seconds, std::function<void()> action) {
    if (seconds == 0) return action();
    tween::Delay(&object, seconds, std::move(action)).OnRealTime(false);
}

}  // namespace

Pool::Pool(Template original, Kind kind, int capacity) : original(std::move(original)), kind(kind) {
    // A negative capacity would become a huge unsigned size, which reserve rejects with an
    // exception.
    inactive.reserve(std::max(capacity, 0));
    if (kind == Kind::Contained) {
        // The parameter has been moved from by now, so the name has to come from the member.
        container = World::Current().CreateObject(this->original.Original().name + "_pool");
    }
}

Object& Pool::CreateCopy() {
    Object& copy = InstantiateInactive(original.Original(), container.Get());
    copy.name +=
        kind == Kind::Contained ? fmt::format("_{:02}", copiesMade) : fmt::format(" ({})", copiesMade + 1);
    ++copiesMade;
    // The link works only if a shared_ptr already owns the pool, so no copy can be made in the
    // constructor. It is weak so that a copy does not keep its pool alive.
    copy.Add<PoolIdentify>().pool = weak_from_this();
    return copy;
}

Object& Pool::Take(Vec2 position, float rotation) {
    Object* object = nullptr;
    // Copies destroyed while idle are dropped on the way. The pop_back runs before the condition
    // is tested again, so the chosen entry leaves the list too.
    for (; !object && !inactive.empty(); inactive.pop_back()) {
        if (inactive.back() && !inactive.back()->IsDoomed()) object = inactive.back().Get();
    }
    if (!object) object = &CreateCopy();
    object->Get<PoolIdentify>()->isInPool = false;
    object->SetWorldPosition(position);
    object->rotation = rotation;
    // The last user may have flipped the copy, so this goes back to the template's value.
    object->mirrored = original.Original().mirrored;
    return *object;
}

void Pool::Despawn(Object& object) {
    // The exchange sets the mark and tells what it was. Without this, an object given back twice
    // would be listed twice and handed to two users.
    if (std::exchange(object.Get<PoolIdentify>()->isInPool, true)) return;
    object.Recycle();
    inactive.emplace_back(object);
}

void Pool::Preload(int quantity) {
    std::vector<Object*> taken;
    // All are taken before one goes back, or the same copy would be handed out each time. Idle
    // copies count: with 2 of them, a quantity of 5 makes 3 more.
    for (int i = 0; i < quantity; ++i) taken.push_back(&Take({}, 0));
    for (Object* object : taken) Despawn(*object);
}

void Pool::ReturnPool() {
    if (!container) return;
    for (const PoolIdentify* mark : container->GetAllInChildren<PoolIdentify>(Among::Active)) {
        // A copy from another pool may sit under this container, and is left alone.
        if (mark->pool.lock().get() == this) Despawn(mark->GetObject());
    }
}

void Pool::DestroyAll() {
    inactive.clear();
    if (container) container->Destroy();
}

void SmartPool::Init(const Template& original, int quantity) {
    PoolFor(Instance().pools, original, Pool::Kind::Contained, quantity);
}

void SmartPool::Preload(const Template& original, int quantity) {
    if (Pool* pool = PoolFor(Instance().pools, original, Pool::Kind::Contained, quantity))
        pool->Preload(quantity);
}

Object* SmartPool::Spawn(const Template& original, Vec2 position, float rotation, Vec2 localScale) {
    Pool* pool = PoolFor(Instance().pools, original, Pool::Kind::Contained, kDefaultPoolSize);
    if (!pool) return nullptr;
    Object& object = pool->Take(position, rotation);
    object.scale = localScale;
    object.SetActive(true);
    return &object;
}

void SmartPool::Despawn(Object& object) {
    if (const std::shared_ptr<Pool> pool = PoolThatMade(object)) {
        pool->Despawn(object);
    } else {
        object.SetActive(false);
    }
}

void SmartPool::DestroyPool(const Template& original) {
    // The entry leaves the map, so the next Spawn of this template starts a new pool.
    if (const auto entry = Instance().pools.extract(original.Path())) entry.mapped()->DestroyAll();
}

void SmartPool::ReturnPool(const Template& original) {
    const Pools& pools = Instance().pools;
    if (const auto found = pools.find(original.Path()); found != pools.end()) found->second->ReturnPool();
}

void SmartPool::ReturnPoolAll() {
    // This reaches the copies of SimplePool as well, since they bear the same mark.
    for (const PoolIdentify* mark : World::Current().FindAll<PoolIdentify>()) Despawn(mark->GetObject());
}

void SmartPool::OnEnable() {
    World::Current().screenLoaded.Connect(this, [this] { OnLevelFinishedLoading(); });
}

void SmartPool::OnDisable() {
    World::Current().screenLoaded.Disconnect(this);
}

void SmartPool::OnLevelFinishedLoading() {
    std::erase_if(pools, [](const auto& entry) { return !entry.second || !entry.second->CheckPoolExist(); });
}

void SimplePool::Init(const Template& original, int quantity) {
    SimplePoolFor(original, quantity);
}

void SimplePool::Preload(const Template& original, int quantity) {
    if (Pool* pool = SimplePoolFor(original, quantity)) pool->Preload(quantity);
}

Object* SimplePool::Spawn(const Template& original, Vec2 position, float rotation, Object* parent) {
    Pool* pool = SimplePoolFor(original, kDefaultPoolSize);
    if (!pool) return nullptr;
    Object& object = pool->Take(position, rotation);
    if (parent) object.SetParentKeepingPosition(parent);
    object.SetActive(true);
    return &object;
}

void SimplePool::Despawn(Object& object, bool resetParent, float delayTime) {
    if (!PoolThatMade(object)) {
        LogError("Object '{}' wasn't spawned from a pool. Destroying it instead.", object.name);
        AfterGameTime(object, delayTime, [&object] { object.Destroy(); });
    } else if (!resetParent || object.IsActiveSelf()) {
        // The pool is looked up again when the delay ends. If it has gone by then, the object is
        // only switched off.
        AfterGameTime(object, delayTime, [&object] { SmartPool::Despawn(object); });
    }
}

}  // namespace tusk
