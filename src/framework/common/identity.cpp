/*
 * Numbers entities by a running counter. The handle kept with each address shows whether the
 * entity there is still the one that was numbered; if not, it gets a fresh number.
 */
#include "framework/common/identity.h"

#include <boost/core/demangle.hpp>
#include <unordered_map>

#include "engine/core/world.h"

namespace tusk::framework {
namespace {

struct InstanceIds {
    struct Entry {
        Handle holder;
        int id = 0;
    };

    std::unordered_map<const Entity*, Entry> byAddress;
    int last = 0;
};

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Cuts after the last colon before any template arguments, so `a::List<b::Item>` gives
    // `List<b::Item>`. With no colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

int InstanceId(const Entity& entity) {
    InstanceIds& ids = Use<InstanceIds>();
    InstanceIds::Entry& entry = ids.byAddress[&entity];
    // The address may have belonged to something that is gone.
    if (entry.holder != entity.GetHandle()) entry = {entity.GetHandle(), ++ids.last};
    return entry.id;
}

}  // namespace tusk::framework
