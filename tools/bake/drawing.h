/// What an SVG file asks of the bake, through the attributes that docs/art.md lists. Throughout the
/// bake, coordinates are the file's own, with y running down.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tusk::bake {

/// One picture of a file: a group of a sheet, or else the whole.
struct Part {
    std::string id;  ///< Empty for the whole.
    std::optional<Rect> box;
    std::optional<Vec2> pivot;
    std::array<float, 4> slice{};  ///< Left, top, right, bottom.
    float scale = 1;
    std::string parent;

    bool IsSliced() const { return slice != std::array<float, 4>{}; }
};

/// One of the ways in which all the parts of a file are baked.
struct Edition {
    std::string suffix{};  ///< Of its pictures' names: nothing, or such as "@enemy".
    std::string css{};
    std::string atlas{};  ///< Editions that name an atlas get pages of their own, for each drawing.
    std::optional<float> scale{};
};

struct Drawing {
    /// `file` is relative to `artFolder`. Throws for a mistake in it.
    static Drawing Read(const std::filesystem::path& artFolder, const std::filesystem::path& file);

    std::string name;
    std::string svg;
    Rect viewBox;
    std::optional<Vec2> feet;
    std::vector<Part> parts;
    std::vector<Edition> editions;
};

}  // namespace tusk::bake
