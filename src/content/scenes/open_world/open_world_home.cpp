/*
 * Sets up the companion, hatchery, family and lore stones, and fills in the templates they work
 * with. The companion comes first because the hatchery is then handed it.
 */
#include "content/scenes/open_world/open_world_home.h"

#include "content/art/scenery/lore_stone.h"
#include "content/scenes/open_world/open_world_core.h"
#include "engine/render/renderers.h"
#include "engine/scene/assets.h"
#include "game/world/explore/open_world_family.h"
#include "game/world/explore/open_world_hatchery.h"

namespace vandrel {

void BuildOpenWorldHome() {
    auto& companion = OpenWorldRoot().Add<OpenWorldCompanion>();
    companion.flyerTemplate = Templates::Find("Hatchling");
    companion.fireballTemplate = Templates::Find("Fireball");

    auto& hatchery = AddFreeRoamOnly<OpenWorldHatchery>();
    hatchery.dragonTemplate = Templates::Find("Hatchling");
    hatchery.eggTemplate = Templates::Find("Egg");
    hatchery.nestIcon = FindSprite("marker_home");
    hatchery.companion = companion;

    auto& family = OpenWorldRoot().Add<OpenWorldFamily>();
    family.hatchlingTemplate = Templates::Find("Hatchling");
    family.loreStones.orbTemplate = Templates::Find("Orb");
    // Made in code instead of found by name, so the mesh, its draw distance and its levels of
    // detail have to be set here. The orb beside it is an existing template.
    family.loreStones.rockTemplate = Object::CreateTemplate("Standing Stones");
    auto& stones = family.loreStones.rockTemplate->Add<MeshRenderer>(LoreStoneMesh());
    stones.drawDistance = 900;
    stones.lods = LoreStoneLods();
}

}  // namespace vandrel
