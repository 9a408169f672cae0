#pragma once

#include <optional>
#include <string>

#include "game/core/open_world_placement.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
class TextLabel;
}

/// What camps, elites, bosses, events, encounters and the fighting modes do alike.
namespace vandrel::CombatSteps {

/// Where their HUD lines sit, from the coins counter.
inline constexpr Vec2 kLineOffset{75, -70};
/// The game time of something that has not happened yet, so long ago that every rest is over.
inline constexpr float kNever = -9999;

/// Makes a square of ground about the object walkable, until the returned component is disabled.
Component& AddNavArea(Object& root, float width, float height = 120);
/// The highest less the lowest ground on a ring about a point. Nothing when the ring leaves the world.
std::optional<float> GroundSpread(const TerrainList& terrains, Vec3 center, float radius);
/// The rotation of a creature at one point that looks towards another.
inline Quat Facing(Vec3 from, Vec3 to) { return LookRotation(Flat(to - from)); }
/// The way the creature faces, level.
Vec3 FlatForward(const Creature& creature);

/// Turns an enemy on the player, whatever it was after.
void Hunt(const Creature& enemy, const Creature& player);
/// The same, unless its brain is already busy with a quarry.
void HuntIfIdle(const Creature& enemy, const Creature& player);

/// Offers to pay the same coins again for a video.
void OfferDoubleCoins(int coins, float seconds = 8);
void ShowLine(TextLabel* line, std::string text, Color color);

/// Asked before an event or an encounter starts. The ring races connect, and set it while one is being flown.
Signal<bool&>& RacingWanted();
bool IsRacing();

}  // namespace vandrel::CombatSteps
