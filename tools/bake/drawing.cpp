/*
 * Parses an SVG file with libxml2 and collects what its attributes ask of the bake. Small readers
 * turn an attribute into text, numbers, a point or a box: they give nothing when it is absent, and
 * the numeric ones throw when it is malformed. The root decides whether the file is a sheet of
 * groups or one picture, and which editions are made of it. The SVG text is kept as it was read.
 */
#include "drawing.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <sstream>

#include "files.h"

namespace tusk::bake {
namespace {

// Knows only the line; the caller in main.cpp puts the file's name in front.
[[noreturn]] void Fail(const xmlNode& node, std::string_view problem) {
    throw std::runtime_error(fmt::format("line {}: {}", node.line, problem));
}

// xmlGetProp returns a copy that must be released with xmlFree. An attribute that is present but
// empty gives an empty string, not nullopt.
std::optional<std::string> Attribute(const xmlNode& node, const char* name) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(&node, BAD_CAST name), xmlFree);
    if (!value) return std::nullopt;
    return reinterpret_cast<const char*>(value.get());
}

template <size_t Count>
std::optional<std::array<float, Count>> Numbers(const xmlNode& node, const char* name) {
    const std::optional<std::string> text = Attribute(node, name);
    if (!text) return std::nullopt;
    std::istringstream words(*text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) words >> number;
    // Exactly `Count` numbers, separated by whitespace. For four, "0 0 10" fails the stream, "0 0
    // 10 10 5" leaves a rest, and "0,0,10,10" stops at the first comma.
    if (std::string rest; !words || words >> rest)
        Fail(node, fmt::format("{} takes {} numbers", name, Count));
    return numbers;
}

std::optional<Vec2> Point(const xmlNode& node, const char* name) {
    const auto numbers = Numbers<2>(node, name);
    if (!numbers) return std::nullopt;
    return Vec2{(*numbers)[0], (*numbers)[1]};
}

std::optional<Rect> Box(const xmlNode& node, const char* name) {
    const auto numbers = Numbers<4>(node, name);
    if (!numbers) return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) Fail(node, fmt::format("{} is empty", name));
    // From a corner and a size to two corners: "10 20 30 40" becomes (10, 20) to (40, 60).
    return Rect{{x, y}, {x + width, y + height}};
}

// A node's own scale replaces the inherited one and is not multiplied by it: 0.5 in a sheet of
// scale 2 gives 0.5.
float Scale(const xmlNode& node, float inherited) {
    const float scale = Numbers<1>(node, "data-scale").value_or(std::array{inherited})[0];
    if (scale <= 0) Fail(node, "data-scale must be above 0");
    return scale;
}

Part ReadPart(const xmlNode& node, std::string id, std::optional<Rect> box, float sheetScale) {
    return {.id = std::move(id),
            .box = box,
            .pivot = Point(node, "data-pivot"),
            .slice = Numbers<4>(node, "data-slice").value_or(std::array<float, 4>{}),
            .scale = Scale(node, sheetScale),
            .parent = Attribute(node, "data-parent").value_or("")};
}

// Takes only the root's direct `g` children that have an id. Groups nested deeper stay part of the
// picture around them.
std::vector<Part> ReadSheet(const xmlNode& root) {
    std::vector<Part> parts;
    for (const xmlNode* node = root.children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !xmlStrEqual(node->name, BAD_CAST "g")) continue;
        const std::optional<std::string> id = Attribute(*node, "id");
        if (!id) continue;
        // Ids must be unique within a sheet, because limbs are later looked up by drawing name and
        // part id.
        if (std::ranges::count(parts, *id, &Part::id) > 0) Fail(*node, "a second group named " + *id);
        parts.push_back(ReadPart(*node, *id, Box(*node, "data-box"), Scale(root, 1)));
    }
    return parts;
}

std::vector<Edition> ReadEditions(const xmlNode& root, const std::filesystem::path& artFolder) {
    // Begins with the plain edition, which has no suffix, style or atlas, so every drawing has at
    // least one. A variant "enemy" then adds "@enemy" with the text of enemy.css.
    std::vector<Edition> editions(1);
    std::istringstream variants(Attribute(root, "data-variants").value_or(""));
    for (std::string name; variants >> name;) {
        editions.push_back({.suffix = "@" + name, .css = ReadFile(artFolder / (name + ".css"))});
    }
    // Read in pairs: "menu 2 shop 0.5" adds two editions, while "menu" alone is an error.
    std::istringstream others(Attribute(root, "data-also").value_or(""));
    for (std::string atlas; others >> atlas;) {
        float scale = 0;
        if (!(others >> scale) || scale <= 0) Fail(root, "data-also takes an atlas and a scale");
        editions.push_back({.suffix = "@" + atlas, .atlas = atlas, .scale = scale});
    }
    return editions;
}

}  // namespace

Drawing Drawing::Read(const std::filesystem::path& artFolder, const std::filesystem::path& file) {
    Drawing drawing;
    // Only the extension goes; folders stay in the name, so "ui/button.svg" becomes "ui/button".
    drawing.name = std::filesystem::path(file).replace_extension();
    drawing.svg = ReadFile(artFolder / file);
    // Frees the whole tree on return or on a throw. The drawing holds copies of the attributes, so
    // nothing in it points into the tree. XML_PARSE_NONET keeps the parser off the network.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(drawing.svg.data(), static_cast<int>(drawing.svg.size()), file.c_str(), nullptr,
                      XML_PARSE_NONET),
        xmlFreeDoc);
    if (!document) throw std::runtime_error("not well-formed XML");

    const xmlNode& root = *xmlDocGetRootElement(document.get());
    const std::optional<Rect> viewBox = Box(root, "viewBox");
    if (!viewBox) Fail(root, "the root needs a viewBox");
    drawing.viewBox = *viewBox;
    drawing.feet = Point(root, "data-feet");
    // Feet make a file a sheet even without `data-sheet`, which counts by its presence, whatever
    // its value.
    const bool isSheet = drawing.feet || Attribute(root, "data-sheet");
    drawing.parts = isSheet ? ReadSheet(root) : std::vector{ReadPart(root, "", viewBox, 1)};
    drawing.editions = ReadEditions(root, artFolder);
    return drawing;
}

}  // namespace tusk::bake
