/// The game's authored files and whatever has been made from them. All of it is immutable once
/// loaded, so one Content serves any number of worlds in turn. Main thread only.
#pragma once

#include <map>
#include <set>
#include <typeindex>

#include "engine/content/fields.h"

namespace tusk {

/// content/project.yaml.
struct Project {
    std::optional<Layer> FindLayer(std::string_view name) const;

    std::vector<std::string> screens;  ///< The first is the one that the game opens on.
    std::array<std::string, kLayerCount> layerNames;
    std::vector<std::array<Layer, 2>> contacts;  ///< The pairs of layers that touch.
};

class Content {
public:
    /// `folder` holds what is authored, and `bakedFolder` the atlases that the build made from it.
    /// Throws a ContentError when the project is not there.
    Content(std::string folder, std::string bakedFolder);

    const std::string folder;
    const std::string bakedFolder;

    const Project& GetProject() const { return project; }

    /// A YAML file by its path without the extension, such as "tables/spells".
    const Data& Document(std::string_view path);
    bool HasDocument(std::string_view path) const;

    /// The paths, without the extension and sorted, of all such files under a subfolder.
    std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;

    /// The one T of that key, which `make` returns the first time it is asked for.
    template <class T, class Make>
    const T& Cached(std::string_view key, Make&& make) {
        auto& shelf = cache[typeid(T)];
        auto found = shelf.find(key);
        if (found == shelf.end()) found = shelf.emplace(key, std::shared_ptr<const T>(new T(make()))).first;
        return *static_cast<const T*>(found->second.get());
    }

    /// content/tables/<name>.yaml, read as a record or a vector of them.
    template <class T>
    const T& Table(std::string_view name) {
        return Cached<T>(name, [&] { return Read<T>(Document("tables/" + std::string(name))); });
    }

    /// Notes that something names this asset ("art/kit/panel", "audio/sfx/click"), so that the content
    /// check can report those that nothing does. Documents are noted as they are read.
    void MarkUsed(std::string path) { used.insert(std::move(path)); }
    bool IsUsed(const std::string& path) const { return used.contains(path); }

private:
    Project project;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> cache;
    std::set<std::string> used;
};

inline Content& GetContent() {
    return World::Current().content;
}

/// Where a screen is authored: "MapSelect" is "scenes/map-select".
std::string ScenePath(std::string_view screenName);

}  // namespace tusk
