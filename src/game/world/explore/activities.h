#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace vandrel {

class DragonFlightStamina;
class OpenWorldBoss;
class OpenWorldBurnables;
class OpenWorldCollectibles;
class OpenWorldEnemyCamps;
class OpenWorldHatchery;
class OpenWorldItems;
class OpenWorldRingRaces;
class OpenWorldSecrets;
class OpenWorldTreasure;

/// Something to do, and where.
struct Errand {
    Vec3 position;
    bool done = false;
};
using Errands = std::vector<Errand>;

/// The open world's activities, for whatever keeps count of them or leads the player there. One that is switched off
/// has placed nothing, and is null like one that the scene lacks.
struct Activities {
    /// Has the atlas count the activities in each region.
    static void Boot();
    static Activities Running();

    Ref<DragonFlightStamina> flight;
    Ref<OpenWorldCollectibles> collectibles;
    Ref<OpenWorldItems> items;
    Ref<OpenWorldRingRaces> races;
    Ref<OpenWorldEnemyCamps> camps;
    Ref<OpenWorldBurnables> burnables;
    Ref<OpenWorldHatchery> hatchery;
    Ref<OpenWorldTreasure> treasure;
    Ref<OpenWorldSecrets> secrets;
    std::vector<Ref<OpenWorldBoss>> bosses;

    // Each in its activity's order, and empty without it.
    static Errands Coins();
    Errands Eggs() const;
    Errands Orbs() const;
    Errands Camps() const;
    Errands Chests() const;
    Errands Keys() const;
    Errands Secrets() const;
    Errands Burnables() const;
    Errands Lairs() const;
    /// The start rings, without the week's course.
    Errands Courses() const;
    /// With it. That one is never done.
    Errands CoursesWithWeekly() const;
    static Errands LoreStones();
};

int CountOpen(const Errands& errands);
/// The first of those that are equally near.
std::optional<Vec3> Nearest(const Errands& errands, Vec3 from);
std::optional<Vec3> NearestOpen(Errands errands, Vec3 from);

}  // namespace vandrel
