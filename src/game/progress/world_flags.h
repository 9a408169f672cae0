#pragma once

#include <string>
#include <string_view>

/// The preference keys of what the open world records and the stored rules read.
namespace vandrel::WorldFlags {

inline constexpr std::string_view kElderWyrmDefeated = "OW_BossDefeated";
inline constexpr std::string_view kFrostWyrmDefeated = "OW_Boss2Defeated";

inline std::string RegionDiscovered(std::string_view region) { return std::string("OW_Region_").append(region); }
inline std::string CampCleared(int camp) { return "OW_CampCleared_" + std::to_string(camp); }
inline std::string LoreStoneFound(int stone) { return "Lore_" + std::to_string(stone); }

}  // namespace vandrel::WorldFlags
