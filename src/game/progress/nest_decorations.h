#pragma once

#include <span>
#include <string>

#include "engine/device/preferences.h"

/// What can be put round the nest: bought in the open world, or given for coming back.
namespace vandrel::NestDecorations {

struct Deco {
    const char* id;
    const char* name;
    /// The scene's prop to copy.
    const char* prop;
    int cost;  ///< Coins.
    int copies;
    float radius;  ///< Metres from the nest.
    float angle;   ///< Degrees.
    float scale = 1;
};

inline std::span<const Deco> All() {
    static constexpr Deco kDecorations[]{
        // The nest's woven rim reaches 12 m out, so nothing stands nearer than 14 m.
        {"stones", "Stone ring", "Prop_Rock_05", 800, 3, 14, 0},
        {"barrels", "Barrels", "Prop_Barrel", 600, 2, 16, 60},
        {"bench", "Bench", "Prop_Bench 1", 600, 1, 17, 110},
        {"cactus", "Cactus", "Prop_Cactus_C_01", 500, 2, 19, 160},
        {"skull", "Dragon skull", "Prop_Skull", 1200, 1, 15, 205},
        {"birch", "Birch tree", "Prop_Birch_01_b", 1000, 1, 21, 250},
        {"deadtree", "Dead tree", "Prop_DTree_01", 800, 1, 20, 295},
        {"cloth", "Banner cloth", "Prop_Cloth_01", 700, 1, 17, 330},
        {"shack", "Little shack", "Prop_Shack_03", 3000, 1, 26, 140},
    };
    return kDecorations;
}

inline std::string Key(const Deco& deco) { return std::string("NestDeco_") + deco.id; }
inline bool Owned(const Deco& deco) { return Preferences::GetFlag(Key(deco)); }
inline void Grant(const Deco& deco) { Preferences::StoreFlag(Key(deco)); }

}  // namespace vandrel::NestDecorations
