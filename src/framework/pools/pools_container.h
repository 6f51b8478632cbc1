/// Pools for many originals at once.
#pragma once

#include <map>

#include "engine/core/log.h"
#include "foundation/singleton.h"
#include "foundation/utilities.h"
#include "framework/common/identity.h"
#include "framework/pools/custom_pool.h"

namespace tusk::framework {

/// A CustomPool for each original, made on first use, with all their copies under one object.
template <class T>
class PoolsContainer {
public:
    using Pool = CustomPool<T>;

    explicit PoolsContainer(Object& container) : container(container) {}

    /// Makes that object. Each pool starts with `initialNumber` copies.
    PoolsContainer(const std::string& containerName, int initialNumber = 1, Object* parent = nullptr)
        : container(World::Current().CreateObject(containerName)), mInitialNumber(initialNumber) {
        container->SetParent(parent);
    }

    Pool& Get(T& prefab) {
        if (!poolDict.contains(IdOf(prefab))) {
            Object& original = ObjectOf(prefab);
            Add(std::make_shared<Pool>(original, mInitialNumber, container.Get(),
                                       !ComponentExtension::IsPrefab(original)));
        }
        return *poolDict.at(IdOf(prefab));
    }

    void CreatePool(T& prefab, const std::vector<Ref<T>>& builtInObjects) {
        Get(prefab).AddOutsiders(builtInObjects);
    }

    Pool& Add(T& prefab) {
        if (poolDict.contains(IdOf(prefab)))
            LogInfo("Pool Prefab {} has already existed!", ObjectOf(prefab).name);
        return Get(prefab);
    }

    /// If its original has a pool already, that one takes its items.
    void Add(const std::shared_ptr<Pool>& pool) {
        const auto [entry, isNew] = poolDict.emplace(IdOf(*Ref<T>(pool->Prefab())), pool);
        if (!isNew) entry->second->Merge(*pool);
    }

    /// At a point in world space.
    T& Spawn(T& prefab, const Object& at) { return Spawn(prefab, at.WorldPosition()); }
    T& Spawn(T& prefab, Vec2 position = {}) {
        T& copy = Get(prefab).Spawn(position, true);
        idOfAllClones.emplace(IdOf(copy), IdOf(prefab));
        return copy;
    }

    /// Does nothing for what no pool has in use.
    void Release(const Component& item) { Release(item.GetObject()); }
    void Release(const Object& object) {
        const auto known = idOfAllClones.find(InstanceId(object));
        Release(known == idOfAllClones.end() ? 0 : known->second, object);
    }

    /// Through the pool of that original, or through all if it has none.
    void Release(T& prefab, T& item) { Release(IdOf(prefab), ObjectOf(item)); }
    void Release(int prefabId, const Object& object) {
        if (poolDict.contains(prefabId)) return poolDict.at(prefabId)->Release(object);
        for (const auto& [id, pool] : poolDict) pool->Release(object);
    }

    void ReleaseAll() {
        for (const auto& [id, pool] : poolDict) pool->ReleaseAll();
    }

    std::vector<Ref<T>> GetActiveList() const {
        std::vector<Ref<T>> all;
        for (const auto& [id, pool] : poolDict)
            std::ranges::copy(pool->ActiveList(), std::back_inserter(all));
        return all;
    }

    T* FindComponent(const Object& object) const {
        for (const auto& [id, pool] : poolDict) {
            if (T* item = pool->FindComponent(object)) return item;
        }
        return nullptr;
    }

    Ref<Object> container;

private:
    static int IdOf(T& item) { return InstanceId(ObjectOf(item)); }

    std::map<int, std::shared_ptr<Pool>> poolDict;  ///< By the id of the original.
    std::map<int, int> idOfAllClones;               ///< From the id of a copy to that of its original.
    int mInitialNumber = 0;
};

/// The least that a pool can be: objects by a tag, any of which is free while it is switched off.
class ObjectPooler final : public Singleton<ObjectPooler> {
public:
    /// A free object, or a new copy of `original`. The caller switches it on.
    Object& GetPooledObject(const std::string& tag, const Object& original);

private:
    std::map<std::string, std::vector<Ref<Object>>> pools;
};

}  // namespace tusk::framework
