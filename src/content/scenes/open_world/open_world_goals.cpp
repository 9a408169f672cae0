/*
 * Adds the guide, the daily challenges and the bounties for free roam alone. The pause pages go
 * straight onto the root, so they are there in every mode.
 */
#include "content/scenes/open_world/open_world_goals.h"

#include "content/scenes/open_world/open_world_core.h"
#include "content/scenes/open_world/open_world_places.h"
#include "game/world/explore/open_world_bounties.h"
#include "game/world/explore/open_world_guide.h"
#include "game/world/explore/open_world_pause_pages.h"

namespace vandrel {

void BuildOpenWorldGoals() {
    AddFreeRoamOnly<OpenWorldGuide>();
    AddFreeRoamOnly<OpenWorldDailyChallenges>();
    AddFreeRoamOnly<OpenWorldBounties>();
    OpenWorldRoot().Add<OpenWorldPausePages>().nestNear = FromXZ(OpenWorldPlaces::kNest);
}

}  // namespace vandrel
