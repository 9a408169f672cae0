#pragma once

#include <cstdint>
#include <string_view>

namespace vandrel {

/// One bit for each layer. Cameras, lights and physics queries choose what they see with one.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
constexpr LayerMask AllBut(int layer) { return ~MaskOf(layer); }
constexpr bool InMask(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kAnimal = 1;
inline constexpr int kProjectile = 2;
inline constexpr int kPlacement = 3;
inline constexpr int kCount = 32;

/// Empty for a layer that is free for private use.
constexpr std::string_view Name(int layer) {
    switch (layer) {
        case kDefault: return "Default";
        case kAnimal: return "Animal";
        case kProjectile: return "Projectile";
        case kPlacement: return "Placement";
        default: return {};
    }
}

}  // namespace Layers
}  // namespace vandrel
