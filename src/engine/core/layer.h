/// Layers say what kind of thing an object is, for overlap queries and contacts. Their names, and
/// which of them touch, are in content/project.yaml.
#pragma once

#include <cstdint>
#include <string_view>

namespace tusk {

inline constexpr int kLayerCount = 32;

struct Layer {
    /// Throws for a name that the project does not have.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;

    int index = 0;
};

struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) { Add(layer); }

    constexpr void Add(Layer layer) { bits |= std::uint32_t{1} << layer.index; }
    constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }

    std::uint32_t bits = 0;
};

}  // namespace tusk
