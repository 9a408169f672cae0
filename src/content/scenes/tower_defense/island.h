#pragma once

#include "engine/scene/scene.h"

namespace vandrel::TowerDefense {

/// Two islets, the raiders' and the nest's, joined by a walled green that the road must cross. Places are x and z.
namespace Island {

inline constexpr float kFloor = 10;
inline constexpr float kCell = 3;
inline constexpr Int2 kCells{9, 5};
/// The green, which the grid fills from wall to wall.
inline constexpr Vec2 kGreen{kCells.x * kCell, kCells.y* kCell};

inline constexpr Vec2 kCamp{-27, 9};
inline constexpr Vec2 kBend{-23, -1};
inline constexpr Vec2 kFarGate{18.5f, 0.5f};
inline constexpr Vec2 kNest{27, 7};
inline constexpr Vec2 kOutpost{22, -5.5f};

inline Vec3 OnFloor(Vec2 place, float height = 0) { return FromXZ(place, kFloor + height); }

/// The slow part of Build, kept from load to load.
void Prepare();
/// The land with its scenery, sea and sky, and the ground that can be walked on.
void Build();

}  // namespace Island

}  // namespace vandrel::TowerDefense
