/*
 * Loads the open world once and checks that its activities hold the templates, icons and materials
 * they're built from. Components are looked up by type, each needed part is reduced to a name and
 * a yes or no, and the list is then checked entry by entry. Nothing is played here, so a pass says
 * that the parts are set and not that the activities work.
 */
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_companion.h"
#include "game/world/explore/open_world_family.h"
#include "game/world/explore/open_world_hatchery.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_race_mode.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_seasons.h"
#include "game/world/explore/open_world_secrets.h"
#include "game/world/explore/open_world_thermals.h"
#include "game/world/explore/open_world_treasure.h"
#include "support/free_roam.h"

namespace vandrel {
namespace {

using ExplorationWiringPlay = FreeRoamTest;

// Gives back the component or throws, which ends the test. GoogleTest's ASSERT macros can't do
// this here, as they need a function that returns void.
template <class T>
const T& Placed() {
    // Inactive objects count as well, since an activity may be switched off when the world opens
    // and still has to be complete.
    const T* component = Find<T>(Inactive::Include);
    if (!component) throw std::runtime_error("The open world lacks a component that it should hold");
    return *component;
}

// Turns a part into a plain bool by an explicit cast, which also works for types that don't
// convert by themselves. As a named function it can be handed to all_of for the rivals.
template <class T>
bool Has(const T& part) {
    return static_cast<bool>(part);
}

// A template that scene data forgets switches its feature off without a word, so each is named here.
TEST_F(ExplorationWiringPlay, EveryActivityHasWhatItIsMadeOf) {
    Visit();
    // Gives the components time to start up before their fields are read.
    Seconds(0.5);
    const auto& hatchery = Placed<OpenWorldHatchery>();
    const auto& family = Placed<OpenWorldFamily>();
    const auto& treasure = Placed<OpenWorldTreasure>();
    const auto& thermals = Placed<OpenWorldThermals>();
    const auto& raceMode = Placed<OpenWorldRaceMode>();
    // A new template needs its own entry here to be noticed when it's left out. For the rivals the
    // count is checked as well, because all_of is true for an empty list.
    const std::pair<const char*, bool> parts[] = {
        {"the coin", Has(Placed<OpenWorldCollectibles>().coinTemplate)},
        {"the wild egg", Has(Placed<OpenWorldCollectibles>().eggTemplate)},
        {"the power-up orb", Has(Placed<OpenWorldItems>().orbTemplate)},
        {"the secret orb", Has(Placed<OpenWorldSecrets>().orbTemplate)},
        {"the secret's burst", Has(Placed<OpenWorldSecrets>().pickupEffectTemplate)},
        {"the chest", Has(treasure.chestTemplate)},
        {"the key", Has(treasure.keyOrbTemplate)},
        {"the treasure's burst", Has(treasure.openEffectTemplate)},
        {"the blaze", Has(Placed<OpenWorldBurnables>().fireEffectTemplate)},
        {"the seasonal orb", Has(Placed<OpenWorldSeasons>().orbTemplate)},
        {"the course rings", Placed<OpenWorldRingRaces>().ringMaterial.has_value()},
        {"the rivals",
         raceMode.rivalTemplates.size() == 3 && std::ranges::all_of(raceMode.rivalTemplates, Has<Ref<Object>>)},
        {"the thermals' glow", thermals.glowMaterial.has_value()},
        {"the thermals' marker", thermals.markerIcon != nullptr},
        {"the companion", Has(Placed<OpenWorldCompanion>().flyerTemplate)},
        {"the companion's fireball", Has(Placed<OpenWorldCompanion>().fireballTemplate)},
        {"the baby", Has(hatchery.dragonTemplate)},
        {"the nest's eggs", Has(hatchery.eggTemplate)},
        {"the nest's marker", hatchery.nestIcon != nullptr},
        {"the hatchery's companion", Has(hatchery.companion)},
        {"the hatchlings", Has(family.hatchlingTemplate)},
        {"the lore stones", Has(family.loreStones.rockTemplate)},
        {"the lore stones' orb", Has(family.loreStones.orbTemplate)},
    };
    // EXPECT goes on after a failure, so one run names all the parts that are unset.
    for (const auto& [part, isSet] : parts) EXPECT_TRUE(isSet) << part;
}

}  // namespace
}  // namespace vandrel
