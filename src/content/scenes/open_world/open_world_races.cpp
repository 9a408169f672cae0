/*
 * Sets up ring races, the race against rival dragons and the thermals, and gives them their
 * materials and icons. Both kinds of race use the same ring material. The rivals are built here as
 * templates, one for each chosen look from the roster.
 */
#include "content/scenes/open_world/open_world_races.h"

#include "content/art/dragon/dragon_model.h"
#include "content/art/effects/effect_materials.h"
#include "content/catalogues/dragon_looks.h"
#include "content/scenes/open_world/open_world_core.h"
#include "game/world/explore/open_world_race_mode.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_thermals.h"
#include "toolkit/creature/creature_kit.h"
#include "toolkit/radar/radar.h"

namespace vandrel {
namespace {

/// Roster dragons whose colours are far from each other's and from Ashka's.
constexpr int kRivalLooks[] = {6, 9, 12};

// The creature has to come first: the AI control and the mount that carries the model are both
// added to it. The result is a template, to be copied for a race.
Object& MakeRivalTemplate(const DragonLook& look) {
    Object& root = Object::CreateTemplate("Rival");
    Creature& rival = AddCreature(root, Side::Friend);
    AddAiControl(rival);
    DragonModel::AddTo(ModelMount(rival), look);
    root.Add<RadarMarker>().settings = {FindSprite("marker_dragon"), Color::Hex(0x7fd0ff), 18};
    return root;
}

}  // namespace

void BuildOpenWorldRaces() {
    AddFreeRoamOnly<OpenWorldRingRaces>().ringMaterial = EffectMaterial("Ring");

    auto& raceMode = AddModeComponent<OpenWorldRaceMode>(OpenWorldModes::Mode::Race);
    raceMode.ringMaterial = EffectMaterial("Ring");
    // These are indices into the roster, so reordering it changes the rivals, and each index must
    // stay within it.
    for (const int look : kRivalLooks)
        raceMode.rivalTemplates.emplace_back(MakeRivalTemplate(RosterLooks()[look].look));

    auto& thermals = AddFreeRoamOnly<OpenWorldThermals>();
    thermals.particleMaterial = EffectMaterial("Particle");
    thermals.glowMaterial = EffectMaterial("Beam");
    thermals.markerIcon = FindSprite("marker_wind");
}

}  // namespace vandrel
