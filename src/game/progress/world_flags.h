/*
 * Gathers the preference keys for the open world, so that the code which records a feat and the
 * code which reads it agree on the spelling. Some keys are whole, while others are prefixes
 * completed by a number or a region's name. Changing any of these texts would make values already
 * saved under the old key unreachable.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The preference keys of what the open world records and the stored rules read.
namespace vandrel::WorldFlags {

// The regions, by the names that the player sees.
inline constexpr std::string_view kDesert = "Sunscorch Desert";
// The region names are also part of stored keys, so rewording one on screen by editing it here
// would lose its saved flags.
inline constexpr std::string_view kValley = "Emerald Valley";
inline constexpr std::string_view kForest = "Stonefang Forest";
inline constexpr std::string_view kFrostpeak = "Frostpeak";
inline constexpr std::array kRegions{kDesert, kValley, kForest, kFrostpeak};

// Prefixes, for Numbered.
inline constexpr std::string_view kEgg = "OW_Egg_";
inline constexpr std::string_view kSecret = "OW_Secret_";
inline constexpr std::string_view kChest = "OW_Chest_";
inline constexpr std::string_view kRaceGold = "OW_RaceGold_";
inline constexpr std::string_view kRaceDone = "OW_RaceDone_";
// Despite the similar name, kRaceBest below is a separate, whole key.
inline constexpr std::string_view kCourseBest = "OW_RaceBest_";
inline constexpr std::string_view kSlalomBest = "OW_Slalom_";
inline constexpr std::string_view kPerch = "OW_Perch_";
inline constexpr std::string_view kCampCleared = "OW_CampCleared_";

inline constexpr std::string_view kArenaBest = "ArenaMode_Best";
inline constexpr std::string_view kArenaBestWave = "ArenaMode_BestWave";
inline constexpr std::string_view kBossRushBest = "BossRush_Best";
inline constexpr std::string_view kEliteKills = "OW_EliteKills";
inline constexpr std::string_view kEncounters = "OW_Encounters";
inline constexpr std::string_view kRaceBest = "RaceMode_Best";
inline constexpr std::string_view kElderWyrmDefeated = "OW_BossDefeated";
inline constexpr std::string_view kFrostWyrmDefeated = "OW_Boss2Defeated";

// The prefix brings its own underscore: Numbered(kEgg, 3) gives "OW_Egg_3".
inline std::string Numbered(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }
// Takes the English name as listed in kRegions: "Frostpeak" gives "OW_Region_Frostpeak". A
// translated name would give another key.
inline std::string RegionDiscovered(std::string_view region) { return std::string("OW_Region_").append(region); }
inline std::string RegionLiberated(std::string_view region) { return std::string("OW_Liberated_").append(region); }
inline std::string CampCleared(int camp) { return Numbered(kCampCleared, camp); }
inline std::string LoreStoneFound(int stone) { return "Lore_" + std::to_string(stone); }

}  // namespace vandrel::WorldFlags
