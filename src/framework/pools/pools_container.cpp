#include "framework/pools/pools_container.h"

namespace tusk::framework {

TUSK_COMPONENT(ObjectPooler);

Object& ObjectPooler::GetPooledObject(const std::string& tag, const Object& original) {
    std::vector<Ref<Object>>& pool = pools[tag];
    // The pooler outlives a screen, and its objects do not.
    std::erase(pool, Ref<Object>());
    const auto free =
        std::ranges::find_if(pool, [](const Ref<Object>& object) { return !object->IsActive(); });
    return free != pool.end() ? **free : *pool.emplace_back(InstantiateInactive(original));
}

}  // namespace tusk::framework
