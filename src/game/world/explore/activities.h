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
struct Site {
    Vec3 position;
    bool done = false;
};
using Sites = std::vector<Site>;

/// The open world's activities, for whatever keeps count of them or leads the player there. One that is switched off
/// has placed nothing, and is null like one that the scene lacks.
struct Activities {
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
    Sites Coins() const;
    Sites Eggs() const;
    Sites Orbs() const;
    Sites Camps() const;
    Sites Chests() const;
    Sites Keys() const;
    Sites Secrets() const;
    Sites Burnables() const;
    Sites Lairs() const;
    /// The start rings, without the week's course.
    Sites Courses() const;
    /// With it. That one is never done.
    Sites CoursesWithWeekly() const;
    static Sites LoreStones();
};

int CountOpen(const Sites& sites);
/// The first of those that are equally near.
std::optional<Vec3> Nearest(const Sites& sites, Vec3 from);
std::optional<Vec3> NearestOpen(Sites sites, Vec3 from);

}  // namespace vandrel
