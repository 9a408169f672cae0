/*
 * Adds the components for things to find, win or burn to the open world's root, and gives them
 * their templates. The templates are looked up by name while this runs, so they must have been
 * made before it is called.
 */
#include "content/scenes/open_world/open_world_pickups.h"

#include "content/scenes/open_world/open_world_core.h"
#include "engine/scene/assets.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_seasons.h"
#include "game/world/explore/open_world_secrets.h"
#include "game/world/explore/open_world_treasure.h"

namespace vandrel {

void BuildOpenWorldPickups() {
    Object& root = OpenWorldRoot();
    auto& collectibles = root.Add<OpenWorldCollectibles>();
    collectibles.coinTemplate = Templates::Find("Coin");
    collectibles.eggTemplate = Templates::Find("Wild Egg");

    // A component that needs a single template is filled in straight from the reference that Add
    // returns.
    root.Add<OpenWorldItems>().orbTemplate = Templates::Find("Power-up");

    auto& secrets = root.Add<OpenWorldSecrets>();
    secrets.orbTemplate = Templates::Find("Secret Orb");
    secrets.pickupEffectTemplate = Templates::Find("Secret Burst");

    auto& treasure = root.Add<OpenWorldTreasure>();
    treasure.chestTemplate = Templates::Find("Treasure Chest");
    treasure.keyOrbTemplate = Templates::Find("Treasure Key");
    treasure.openEffectTemplate = Templates::Find("Treasure Burst");

    root.Add<OpenWorldBurnables>().fireEffectTemplate = Templates::Find("Blaze");
    // The seasons' hunts do not go on the root directly as the others do, but through the helper
    // for free roam.
    AddFreeRoamOnly<OpenWorldSeasons>().orbTemplate = Templates::Find("Seasonal Orb");
}

}  // namespace vandrel
