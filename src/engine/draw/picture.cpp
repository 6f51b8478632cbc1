/*
 * Looks pictures and figures up by name in their atlas's tables and hands out pointers into those
 * tables, not copies. A failed lookup gives an empty result. Only reading a picture from data
 * turns it into an error.
 */
#include "engine/draw/picture.h"

#include <filesystem>

#include "engine/content/content.h"
#include "engine/draw/atlas.h"

namespace tusk {

Picture Picture::Find(std::string_view name) {
    const auto& regions = Atlas::Holding(name).regions;
    const auto found = regions.find(name);
    if (found == regions.end()) return {};
    // A variant counts as use of its base picture: `hat@red` marks `art/hat`.
    GetContent().MarkUsed("art/" + std::string(name.substr(0, name.find('@'))));
    return Picture(&found->second);
}

std::vector<Picture> Picture::All() {
    std::vector<Picture> all;
    for (const auto& file : std::filesystem::directory_iterator(GetContent().bakedFolder)) {
        if (file.path().extension() != ".index") continue;
        for (const auto& [name, region] : Atlas::Holding(file.path().stem().string()).regions) {
            if (name.find('@') == std::string::npos) all.push_back(Picture(&region));
        }
    }
    // A directory is listed in no set order, so sorting keeps the result the same everywhere.
    std::ranges::sort(all, {}, &Picture::Name);
    return all;
}

std::string_view Picture::Name() const {
    return region ? std::string_view(region->name) : "";
}

// Asking `hat` for `red` looks up `hat@red`, and finding it marks `hat` as used. An empty picture
// stays empty.
Picture Picture::Variant(std::string_view variant) const {
    const Picture found = region ? Find(region->name + "@" + std::string(variant)) : Picture();
    return found ? found : *this;
}

Rect Picture::Frame() const {
    return region ? region->frame : Rect{};
}

void ReadValue(const Data& data, Picture& value) {
    value = data.IsNull() ? Picture() : Picture::Find(data.AsString());
    if (!value && !data.IsNull()) data.Fail("no picture named \"" + data.AsString() + "\"");
}

const FigureSheet* FigureSheet::Find(std::string_view name) {
    const auto& figures = Atlas::Holding(name).figures;
    const auto found = figures.find(name);
    return found == figures.end() ? nullptr : &found->second;
}

}  // namespace tusk
