/// Copies of one original that are switched off and handed out again instead of being destroyed. T is a
/// component of the original, or Object for the original itself. The copies belong to the pool's parent
/// object; the pool only refers to them, and forgets any that are destroyed.
#pragma once

#include "engine/content/fields.h"
#include "engine/content/template.h"

namespace tusk::framework {

inline Object& ObjectOf(Object& object) {
    return object;
}
inline Object& ObjectOf(const Component& component) {
    return component.GetObject();
}

template <class T>
class CustomPool {
public:
    using Items = std::vector<Ref<T>>;

    /// For one that content authors.
    CustomPool() = default;

    /// Without a parent it makes one. A `builtInPrefab` stands in the scene, and is handed out like its
    /// copies. With `autoRelocate`, items that were only switched off are taken back when none is spare.
    CustomPool(Object& prefab, int initialCount, Object* parent = nullptr, bool builtInPrefab = false,
               const std::string& name = {}, bool autoRelocate = true)
        : mPrefab(PartOf(prefab)),
          mParent(parent),
          mName(name.empty() ? prefab.name : name),
          mAutoRelocate(autoRelocate) {
        if (!parent) mParent = World::Current().CreateObject("Pool_" + mName);
        Prepare(initialCount);
        if (!builtInPrefab) return;
        prefab.SetActive(false);
        AddOutsider(*mPrefab);
        prefab.BringToFront();
    }

    CustomPool(const Component& prefab, int initialCount, Object* parent = nullptr,
               bool builtInPrefab = false, const std::string& name = {}, bool autoRelocate = true)
        : CustomPool(prefab.GetObject(), initialCount, parent, builtInPrefab, name, autoRelocate) {}

    void Describe(Fields& fields) {
        fields("mPrefab", mPrefab)
            .IfNamed("mParent", mParent)("mName", mName)("mAutoRelocate", mAutoRelocate);
        fields("pushToLastSibling", pushToLastSibling)("limitNumber", limitNumber);
    }

    T* Prefab() const { return mPrefab.Get(); }
    Object* Parent() const { return mParent.Get(); }
    const std::string& Name() const { return mName; }
    void SetParent(Object* parent) { mParent = parent; }
    void SetName(std::string name) { mName = std::move(name); }

    /// The oldest first.
    const Items& ActiveList() const { return mActiveList; }
    const Items& InactiveList() const { return mInactiveList; }

    /// Makes copies until that many are spare.
    void Prepare(int count) {
        ForgetTheDestroyed();
        while (std::ssize(mInactiveList) < count) AddCopy();
    }

    T& Spawn() { return Spawn({0, 0}, false); }
    T& Spawn(const Object& point) { return Spawn(point.WorldPosition(), true); }
    T& Spawn(Vec2 position, bool isWorldPosition) {
        bool reused = false;
        return Spawn(position, isWorldPosition, reused);
    }

    /// `reused` is false if a copy had to be made.
    T& Spawn(Vec2 position, bool isWorldPosition, bool& reused) {
        reused = EnsureSpare();
        T& item = *mInactiveList.front();
        Object& object = ObjectOf(item);
        if (isWorldPosition) {
            object.SetWorldPosition(position);
        } else {
            object.position = position;
        }
        Active(item, true);
        if (onSpawn) onSpawn(item);
        if (pushToLastSibling) object.BringToFront();
        return item;
    }

    /// Adopts what already stands in the scene, as in use or spare by whether it is switched on.
    void AddOutsider(T& item) {
        if (FindFromActive(item) || FindFromInactive(item)) return;
        Object& object = ObjectOf(item);
        (object.IsActiveSelf() ? mActiveList : mInactiveList).emplace_back(item);
        object.SetParentKeepingPosition(Parent());
    }

    void AddOutsiders(const Items& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (*item) AddOutsider(**item);
        }
    }

    /// Lists another pool's items as its own too, and leaves them where they are.
    void Merge(const CustomPool& other) {
        for (const auto list : {&CustomPool::mActiveList, &CustomPool::mInactiveList}) {
            for (const Ref<T>& item : other.*list) {
                if (item && !FindComponent(ObjectOf(*item))) (this->*list).push_back(item);
            }
        }
    }

    /// Does nothing for what is not in use from this pool.
    void Release(const Component& item) { Release(item.GetObject()); }
    void Release(const Object& object) {
        if (T* item = FindOn(object, mActiveList)) Active(*item, false);
    }

    void ReleaseAll() {
        for (const Ref<T>& item : Items(mActiveList)) {
            if (item) Active(*item, false);
        }
    }

    /// Takes back the items that were switched off without being released.
    void RelocateInactive() {
        const Items inUse = mActiveList;
        for (auto item = inUse.rbegin(); item != inUse.rend(); ++item) {
            if (*item && !ObjectOf(**item).IsActiveSelf()) Active(**item, false);
        }
    }

    /// Moves an item to the end of one list or the other, and switches it to match.
    void Active(T& item, bool value) {
        Forget(item);
        (value ? mActiveList : mInactiveList).emplace_back(item);
        if (value) {
            ObjectOf(item).SetActive(true);
        } else {
            ObjectOf(item).Recycle();
        }
    }

    /// What is destroyed is the item itself: a pooled component leaves its object behind.
    void Destroy(T& item) {
        Forget(item);
        if constexpr (std::is_same_v<T, Object>) {
            item.Destroy();
        } else {
            item.Remove();
        }
    }

    void DestroyAll() {
        ForgetTheDestroyed();
        for (Items* list : {&mActiveList, &mInactiveList}) {
            while (!list->empty()) Destroy(*list->front());
        }
    }

    // Each of these gives none when there is no such item.
    T* FindFromActive(T& item) const { return FindOn(ObjectOf(item), mActiveList); }
    T* FindFromInactive(T& item) const { return FindOn(ObjectOf(item), mInactiveList); }
    T* FindComponent(const Object& object) const {
        T* inUse = FindOn(object, mActiveList);
        return inUse ? inUse : FindOn(object, mInactiveList);
    }
    T* GetFromActive(int index) const {
        return index >= 0 && index < std::ssize(mActiveList) ? mActiveList[index].Get() : nullptr;
    }

    std::function<void(T&)> onSpawn;
    bool pushToLastSibling = false;
    int limitNumber = 0;  ///< With this many in use, a spawn takes back the oldest. 0 is no limit.

private:
    static Ref<T> PartOf(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }

    static T* FindOn(const Object& object, const Items& list) {
        for (const Ref<T>& item : list) {
            if (item && &ObjectOf(*item) == &object) return item.Get();
        }
        return nullptr;
    }

    Object& AddCopy() {
        Object& copy = InstantiateInactive(ObjectOf(*mPrefab), Parent());
        mInactiveList.emplace_back(*PartOf(copy));
        return copy;
    }

    /// False if that took a new copy.
    bool EnsureSpare() {
        ForgetTheDestroyed();
        if (limitNumber > 0 && std::ssize(mActiveList) == limitNumber) {
            mInactiveList.push_back(mActiveList.front());
            mActiveList.erase(mActiveList.begin());
        }
        if (!mInactiveList.empty()) return true;

        if (mAutoRelocate) RelocateInactive();
        Object& copy = AddCopy();
        if (!mName.empty()) copy.name = mName;
        return false;
    }

    void Forget(T& item) {
        for (Items* list : {&mActiveList, &mInactiveList}) std::erase(*list, &item);
    }

    void ForgetTheDestroyed() {
        for (Items* list : {&mActiveList, &mInactiveList}) std::erase(*list, Ref<T>());
    }

    Ref<T> mPrefab;
    Ref<Object> mParent;
    std::string mName;
    bool mAutoRelocate = true;
    Items mActiveList, mInactiveList;
};

/// A pool that starts with objects placed in the scene.
template <class T>
class CustomPoolBuiltIn : public CustomPool<T> {
public:
    using CustomPool<T>::CustomPool;

    void Describe(Fields& fields) {
        CustomPool<T>::Describe(fields);
        fields.IfNamed("mBuiltInObjs", mBuiltInObjs);
    }

    /// Adopts them. Without a parent it makes one.
    void Init(Object* parent = nullptr, const std::string& name = {}) {
        this->SetName(name.empty() && this->Prefab() ? ObjectOf(*this->Prefab()).name : name);
        this->SetParent(parent ? parent : &World::Current().CreateObject(this->Name() + "_BuiltInPool"));
        for (const Ref<T>& item : std::exchange(mBuiltInObjs, {})) {
            if (item) this->AddOutsider(*item);
        }
    }

    std::vector<Ref<T>> mBuiltInObjs;
};

}  // namespace tusk::framework
