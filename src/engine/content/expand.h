/// The shorthand of scene files: `use`, `params` and `each`. Expanding it leaves a plain tree that
/// describes every object in full, and whose nodes still know where they were written.
#pragma once

#include "engine/content/data.h"

namespace tusk {

class Content;

Data ExpandObject(const Data& description, Content& content);

/// A list of objects, in which an entry with `each` stands for several.
Data ExpandObjects(const Data& descriptions, Content& content);

/// In an object's description, capitalised keys are components.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace tusk
