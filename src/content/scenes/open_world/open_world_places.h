#pragma once

#include <vector>

#include "content/art/land/landforms.h"

/// The fixed places that the land is built around.
namespace vandrel::OpenWorldPlaces {

inline constexpr Vec2 kStart{500, 500};
inline constexpr Vec2 kNest{545, 470};
inline constexpr Vec2 kLoneNest{130, 140};
inline constexpr Vec2 kDesertCamp{220, 820};
inline constexpr Vec2 kChiefLair{850, 160};
inline constexpr Vec2 kSprings{160, 1110};
inline constexpr Vec2 kValleyHollow{320, 1180};
inline constexpr Vec2 kKaelPeak{250, 1242};
/// The one lair of the elites that slopes: it lies on the ridge below the peak.
inline constexpr Vec2 kPeakLair{240, 1290};
inline constexpr Vec2 kHideout{720, 1220};
inline constexpr Vec2 kForestDen{800, 1310};
inline constexpr Vec2 kFrostPass{990, 130};
inline constexpr Vec2 kFrostGuards{1110, 120};
inline constexpr Vec2 kFrostEgg{1180, 190};
/// The raiders' trail, from the nest towards the north-west.
inline constexpr Vec2 kScorchMarks[] = {{470, 560}, {380, 650}, {300, 730}};

/// Around the start the ground is nearly flat, and clear of anything solid.
inline constexpr float kHomeRadius = 150;

/// Where dragons fight or land: the ground is level.
std::vector<Site> LevelSites();
/// Those, and every other place where something of the game stands: no scenery grows there.
std::vector<Site> OpenSites();
/// From the Elder Wyrm's lair, which a seeded search puts, to its nest.
inline constexpr Vec2 kElderNestOffset{0, 27};

/// The nests of the raider camps and of the Elder Wyrm, which no grass grows through.
std::vector<Site> RaiderNests();
/// Room for the fences of the camps and for the bosses' lairs, made without moving what their searches see.
std::vector<Site> Glades();

}  // namespace vandrel::OpenWorldPlaces
