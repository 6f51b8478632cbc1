/// Authored pictures, templates or objects that code picks by name or by position. A list is a plain value,
/// which a table or a component can hold as a field.
#pragma once

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "framework/common/identity.h"
#include "framework/text/invariant.h"

namespace tusk::framework {

// What an asset is called. Another kind is added by declaring such an overload beside its type.
inline std::string_view AssetName(const Picture& picture) {
    return picture.Name();
}
inline std::string_view AssetName(const Template& original) {
    return original.Path();
}
inline std::string_view AssetName(const Ref<Object>& object) {
    return object->name;
}

/// A lookup that fails is logged as an error, and gives `defaultAsset`.
template <class T>
class AssetsList {
public:
    AssetsList() = default;
    AssetsList(std::vector<T> entries, T fallback) { Init(std::move(entries), std::move(fallback)); }

    AssetsList& Init(std::vector<T> entries, T fallback = {}) {
        source = std::move(entries);
        defaultAsset = std::move(fallback);
        return *this;
    }

    void Describe(Fields& fields) { fields("source", source).IfNamed("defaultAsset", defaultAsset); }

    /// Whatever the case of its letters.
    T GetAsset(std::string_view name) const {
        const int index = IndexOf(name, Lowered);
        return index < 0 ? defaultAsset : source[index];
    }

    T GetAsset(int index) const {
        if (index >= 0 && index < std::ssize(source)) return source[index];
        LogError("Index {} {} is invalid!", index, TypeName(typeid(T)));
        return defaultAsset;
    }

    /// By its exact name, or -1.
    int GetAssetIndex(std::string_view name) const { return IndexOf(name, std::identity()); }

    // How an editor should show it.
    bool showBox = false;
    bool readonly = false;

    std::vector<T> source;
    T defaultAsset{};

private:
    int IndexOf(std::string_view name, const auto& spelling) const {
        for (int index = 0; index < std::ssize(source); ++index) {
            if (source[index] && spelling(AssetName(source[index])) == spelling(name)) return index;
        }
        LogError("Not found {} with name {}", TypeName(typeid(T)), name);
        return -1;
    }
};

struct SpritesList : AssetsList<Picture> {
    SpritesList() { showBox = true; }
};

using PrefabsList = AssetsList<Template>;

}  // namespace tusk::framework
