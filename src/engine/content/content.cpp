/*
 * Reads the project's YAML documents on demand and keeps each parsed one in the cache, so that
 * asking again for a path returns the same object. The constructor reads the project through that
 * same route and checks it on the way, so a bad layer number or an undeclared name in a contact
 * stops construction with an error. Layer lookups by name then search the finished project.
 */
#include "engine/content/content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tusk {
namespace {

namespace fs = std::filesystem;

Project ReadProject(const Data& data) {
    data.AllowOnly({"icon", "screens", "layers", "contacts"});
    Project project;
    project.screens = Read<std::vector<std::string>>(data["screens"]);
    for (const auto& [name, index] : data["layers"].Entries()) {
        if (index.AsInt() < 0 || index.AsInt() >= kLayerCount) index.Fail("a layer is 0 to 31");
        project.layerNames[index.AsInt()] = name;
    }
    // Contacts come after the layers, because FindLayer searches the names that the loop above
    // fills in.
    for (const Data& pair : data["contacts"].Items()) {
        const auto names = Read<std::array<std::string, 2>>(pair);
        const std::optional<Layer> first = project.FindLayer(names[0]), second = project.FindLayer(names[1]);
        if (!first || !second) pair.Fail("no such layer");
        project.contacts.push_back({*first, *second});
    }
    return project;
}

}  // namespace

std::optional<Layer> Project::FindLayer(std::string_view name) const {
    const auto found = std::ranges::find(layerNames, name);
    // Unused layers have an empty name, so an empty query would otherwise match the first of them.
    if (name.empty() || found == layerNames.end()) return std::nullopt;
    return Layer{static_cast<int>(found - layerNames.begin())};
}

Layer Layer::Named(std::string_view name) {
    const std::optional<Layer> layer = GetContent().GetProject().FindLayer(name);
    if (!layer) throw std::invalid_argument("no layer named " + std::string(name));
    return *layer;
}

Content::Content(std::string folder, std::string bakedFolder)
    : folder(std::move(folder)), bakedFolder(std::move(bakedFolder)) {
    // Done in the body and not in the initializer list, because Document needs `cache` and `used`,
    // which are declared after `project`.
    project = ReadProject(Document("project"));
}

const Data& Content::Document(std::string_view path) {
    // When this throws, nothing is cached, and the next request tries the file again.
    return Cached<Data>(path, [&] {
        const std::string name = std::string(path) + ".yaml";
        const std::ifstream file(fs::path(folder) / name);
        if (!file) throw ContentError(folder + "/" + name, "cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        MarkUsed(std::string(path));
        return Data::Parse(text.str(), "content/" + name);
    });
}

bool Content::HasDocument(std::string_view path) const {
    return IsUsed(std::string(path)) || fs::exists(fs::path(folder) / (std::string(path) + ".yaml"));
}

std::vector<std::string> Content::List(std::string_view subfolder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code missingFolder;
    // With the error code, a missing subfolder gives an empty list instead of an exception.
    for (const auto& file : fs::recursive_directory_iterator(fs::path(folder) / subfolder, missingFolder)) {
        if (file.path().extension() != extension) continue;
        paths.push_back(file.path().lexically_relative(folder).replace_extension().string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string ScenePath(std::string_view screenName) {
    std::string path = "scenes/";
    for (const char letter : screenName) {
        // No dash goes right after the slash, but each later capital gets one: "HUD" becomes
        // "scenes/h-u-d".
        if (std::isupper(letter) && path.back() != '/') path += '-';
        path += static_cast<char>(std::tolower(letter));
    }
    return path;
}

}  // namespace tusk
