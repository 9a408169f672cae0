/*
 * Sets up the fights of the open world as components on its root object and hands them their
 * templates and icons. Camps, bosses and events run in free roam alone, while the arena and the
 * boss rush each belong to a mode of their own. Camps and lairs get their scenery later, through
 * the placed signals wired here, once the game has chosen their ground.
 */
#include "content/scenes/open_world/open_world_combat.h"

#include "content/art/effects/effect_materials.h"
#include "content/scenes/open_world/open_world_core.h"
#include "content/scenes/open_world/open_world_dens.h"
#include "content/templates/meteor_stone.h"
#include "engine/scene/assets.h"
#include "game/world/combat/open_world_arena_mode.h"
#include "game/world/combat/open_world_boss.h"
#include "game/world/combat/open_world_boss_rush.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/combat/open_world_events.h"
#include "toolkit/radar/radar.h"

namespace vandrel {
namespace {

Object& MakeRaiderMarker() {
    Object& marker = Object::CreateTemplate("Raider Marker");
    marker.Add<RadarMarker>().settings = {.sprite = FindSprite("marker_dragon"), .color = {1, 0.35f, 0.3f}, .size = 11};
    return marker;
}

/// Free roam alone has camps and lairs: the story stages its own fights on some of the same ground.
void AddCamps() {
    auto& camps = AddFreeRoamOnly<OpenWorldEnemyCamps>();
    camps.enemyTemplate = Templates::Find("Raider");
    camps.eggTemplate = Templates::Find("Egg");
    camps.radarMarkerTemplate = MakeRaiderMarker();
    camps.placed.Wire([](const OpenWorldEnemyCamps::Camp& camp) { DressCamp(*camp.root, camp.tier); });
}

// Leaves the component's own defaults for the rest, which AddBosses overrides where a boss
// differs. The name serves both as the boss's name and as the key of its template, so the two have
// to match.
OpenWorldBoss& AddBoss(const char* name) {
    auto& boss = AddFreeRoamOnly<OpenWorldBoss>();
    boss.bossName = name;
    boss.enemyTemplate = Templates::Find(name);
    boss.bossIcon = FindSprite("marker_skull");
    return boss;
}

void AddBosses() {
    OpenWorldBoss& elder = AddBoss("Elder Wyrm");
    elder.tint = {1.15f, 0.62f, 0.42f};
    elder.placed.Wire(DressElderLair);

    OpenWorldBoss& frost = AddBoss("Frost Wyrm");
    // Each boss needs a key of its own, as a win is remembered under it. The next line reads the
    // elder's key, so the elder has to be set up first.
    frost.saveKey = WorldFlags::kFrostWyrmDefeated;
    frost.unlockedBySaveKey = elder.saveKey;
    frost.unlockHint = "Defeat the Elder Wyrm to wake it";
    frost.regionRoot = "Snow_Scene";
    frost.seed = 552;
    // All of Frostpeak's one basin lies within the usual clearance of its camp. This finds the basin's other end.
    frost.campClearance = 100;
    frost.scale = 2.8f;
    frost.health = 2200;
    frost.tint = {0.5f, 0.7f, 1.1f};
    frost.firstWinCoins = 7500;
    frost.firstWinGems = 150;
    frost.repeatWinCoins = 900;
    frost.placed.Wire(DressFrostLair);
}

void AddEvents() {
    auto& events = AddFreeRoamOnly<OpenWorldEvents>();
    events.thiefTemplate = Templates::Find("Egg Thief");
    events.eggTemplate = Templates::Find("Egg");
    events.orbTemplate = MakeMeteorStoneTemplate();
    events.ringMaterial = EffectMaterial("Ring");
}

void AddBattleModes() {
    AddModeComponent<OpenWorldArenaMode>(OpenWorldModes::Mode::Arena).enemyTemplate = Templates::Find("Raider");

    auto& rush = AddModeComponent<OpenWorldBossRush>(OpenWorldModes::Mode::BossRush);
    rush.enemyTemplate = Templates::Find("Raider");
    // The templates run parallel to Bosses: index i in one belongs to index i in the other, so a
    // change to the order of Bosses carries over by itself.
    for (std::size_t i = 0; i < rush.Bosses.size(); ++i) rush.bossTemplates[i] = Templates::Find(rush.Bosses[i].name);
}

}  // namespace

void BuildOpenWorldCombat() {
    AddCamps();
    AddBosses();
    AddEvents();
    AddBattleModes();
}

}  // namespace vandrel
