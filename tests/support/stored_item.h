/// A record of the kind that the framework's inventories keep, for its tests and its fuzz target.
#pragma once

#include "foundation/json_helper.h"

namespace tusk::framework::sample {

struct Item {
    bool operator==(const Item&) const = default;

    int Id = 0;
    int Quantity = 1;
};

inline void to_json(Json& json, const Item& item) {
    json = {{"Id", item.Id}, {"Quantity", item.Quantity}};
}

inline void from_json(const Json& json, Item& item) {
    item = {json.at("Id").get<int>(), json.at("Quantity").get<int>()};
}

}  // namespace tusk::framework::sample
