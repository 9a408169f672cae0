/*
 * Lays out the raider camps once and then runs them by their distance to the player. Begin places
 * the camps, ranks them into tiers, builds them and marks them on the map, in that order, because
 * building uses the tier. After that OnUpdate wakes near camps, puts far ones to sleep and counts
 * the living in those awake; when the last raider falls, ClearCamp pays and notes the time that
 * delays the next waking. A saved flag for each camp separates the first reward from repeats and
 * sets the colour of its marker. Only BuildCamps adds to `camps`, so pointers into the list hold
 * afterwards.
 */
#include "game/world/combat/open_world_enemy_camps.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/enemies/air_raider.h"
#include "game/dragon/enemies/enemy_roles.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel {
namespace {

constexpr Vec2 kLineOffset{75, -110};
constexpr int kTriesPerCamp = 150;
constexpr int kEggs = 3;
constexpr float kEggRing = 2.5f;
constexpr float kEggScale = 2.5f;
constexpr int kPatrolPoints = 4;
constexpr int kLowestTierWithSkyRaider = 2;
constexpr float kSkyRaiderHeight = 35;
constexpr float kSkyRaiderHealthShare = 0.8f;
constexpr float kBodySeconds = 8;
constexpr float kMessageSeconds = 5;
constexpr std::string_view kDeadSuffix = " (dead)";

void RemoveBodyLater(Object& body) {
    // UpdateCamp comes here every frame for each body still listed. The suffix marks a body whose
    // removal is already under way, so the name grows only once and Destroy is requested only
    // once.
    if (body.Name().ends_with(kDeadSuffix)) return;
    body.SetName(body.Name() + std::string(kDeadSuffix));
    body.Destroy(kBodySeconds);
}

}  // namespace

bool OpenWorldEnemyCamps::CampEverCleared(int i) const {
    // The flag goes by slot and not by position in the list. If slot 2 found no site, position 2
    // holds slot 3.
    return Preferences::GetFlag(WorldFlags::CampCleared(camps.at(i).index));
}

Routine OpenWorldEnemyCamps::Begin() {
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    // The list of camps then stays empty, which also keeps OnUpdate idle.
    if (terrains.empty() || !enemyTemplate) co_return;

    BuildCamps();
    AssignTiers();
    Object& parent = Object::Create("Enemy Camps (runtime)");
    for (Camp& camp : camps) Decorate(camp, parent);
    campText = OpenWorldHud::CreateLine("Camp UI", kLineOffset);
    AddMapMarkers();
}

// Gives each slot a terrain, the largest first, and starts over when there are fewer terrains than
// slots: with four terrains, slots 4 and 5 return to the two largest. A slot that finds no
// suitable point in its 150 tries is skipped, so there can be fewer camps than `campCount`.
void OpenWorldEnemyCamps::BuildCamps() {
    // The same seed on the same terrains gives the same sites, which the saved flags depend on.
    // Changing the order of the draws or the limits in SuitsCamp can move a camp while its flag
    // stays with the slot.
    SeededRandom random(seed);
    const TerrainList largestFirst = OpenWorldPlacement::LargestFirst(terrains);

    for (int slot = 0; slot < campCount; ++slot) {
        const Terrain& terrain = *largestFirst[slot % largestFirst.size()];
        // At most a quarter of the terrain's width, so that a small one keeps room in the middle:
        // 200 metres give a margin of 50 instead of 120.
        const float margin = std::min(edgeMargin, terrain.Size().x / 4);
        for (int attempt = 0; attempt < kTriesPerCamp; ++attempt) {
            const auto point = OpenWorldPlacement::RandomGroundPointOn(terrain, terrains, random, margin);
            if (!point || !SuitsCamp(*point)) continue;
            camps.push_back({.index = slot, .center = *point});
            break;
        }
    }
}

bool OpenWorldEnemyCamps::SuitsCamp(Vec3 point) const {
    const auto crowds = [&](const Camp& camp) { return FlatDistance(camp.center, point) < minCampSpacing; };
    // Spacing is tested against the camps placed so far, so earlier slots take precedence. Where
    // the ground spread has no value, infinity makes the point fail.
    return FlatDistance(point, playerStart) >= minDistanceFromStart && std::ranges::none_of(camps, crowds) &&
           CombatSteps::GroundSpread(terrains, point, patrolRadius).value_or(kInfinity) < maxSlopeDrop;
}

void OpenWorldEnemyCamps::AssignTiers() {
    std::vector<Camp*> nearestFirst;
    for (Camp& camp : camps) nearestFirst.push_back(&camp);
    // Stable, so camps at equal distances keep their slot order and get the same tier in every
    // session.
    std::ranges::stable_sort(nearestFirst, {},
                             [this](const Camp* camp) { return FlatDistance(camp->center, playerStart); });
    // Whole-number division cuts the ranking into thirds: six camps get tiers 1, 1, 2, 2, 3, 3 and
    // five get 1, 1, 2, 2, 3. As the rank stays below the count, the tier never exceeds kTiers,
    // and the tables by tier can be indexed with tier - 1.
    for (int rank = 0; rank < CampCount(); ++rank) nearestFirst[rank]->tier = kTiers * rank / CampCount() + 1;
}

void OpenWorldEnemyCamps::Decorate(Camp& camp, Object& parent) const {
    camp.root = parent.CreateChild(Format("Camp {0} (tier {1})", camp.index, camp.tier), camp.center);
    const auto around = [&](float degrees, float radius) {
        return OpenWorldPlacement::OnGround(terrains, camp.center + OnCircle(degrees, radius));
    };

    for (int k = 0; k < kEggs; ++k) {
        const float angle = 360.0f * k / kEggs;
        SpawnCopy(eggTemplate, {.position = around(angle, kEggRing),
                                .rotation = YawRotation(angle),
                                .parent = camp.root,
                                .scale = kEggScale,
                                .without = Without::Behaviour});
    }

    std::vector<Waypoint*> route;
    for (int k = 0; k < kPatrolPoints; ++k) {
        Object& point = camp.root->CreateChild(Format("Patrol {0}", k));
        // The half step puts the four points at 45, 135, 225 and 315 degrees.
        point.SetPosition(around(360 * (k + 0.5f) / kPatrolPoints, patrolRadius));
        route.push_back(&point.Add<Waypoint>());
        camp.waypoints.emplace_back(point);
    }
    Waypoint::LinkInLoop(route);
    // Comes last, so that listeners find the root, the eggs and the patrol route in place. Raiders
    // do not exist before Wake.
    placed.Emit(camp);
}

void OpenWorldEnemyCamps::AddMapMarkers() {
    const Ref<OpenWorldMap> map = OpenWorldMap::Instance();
    if (!map) return;
    for (const Camp& camp : camps) {
        // The callback outlives this loop, so it holds its own copy of the key. It reads the flag
        // at each call and can therefore change colour after the first clear.
        map->AddMarker(camp.center, map->campIcon, [map, key = WorldFlags::CampCleared(camp.index)] {
            return Preferences::GetFlag(key) ? map->clearedColor : map->campColor;
        });
    }
}

void OpenWorldEnemyCamps::OnUpdate() {
    const Creature* player = camps.empty() ? nullptr : OpenWorldPlacement::FindPlayer();
    if (!player) return;

    const Camp* engaged = nullptr;
    for (Camp& camp : camps) {
        const float distance = FlatDistance(player->Position(), camp.center);
        // Matters only to a sleeping camp. A cleared camp stays awake and empty until she is more
        // than 520 metres away, so it refills only when she has left, come back within 320 metres
        // and 300 seconds have passed since the clear.
        const bool rested = Time::SinceSceneLoad() - camp.clearedAt > respawnSeconds;
        if (!camp.awake && distance < wakeDistance && rested) Wake(camp);
        // Between the two distances a camp keeps its state, so flying to and fro across one border
        // does not respawn it again and again.
        if (camp.awake && distance > sleepDistance) Sleep(camp);
        if (!camp.awake) continue;

        UpdateCamp(camp);
        // UpdateCamp has just refreshed the count. With several camps in range, the last one in
        // the list is shown.
        if (camp.alive > 0 && distance < wakeDistance) engaged = &camp;
    }
    UpdateHud(engaged);
}

void OpenWorldEnemyCamps::Wake(Camp& camp) const {
    camp.awake = true;
    camp.clearedThisVisit = false;
    // Built at the first waking and kept; Sleep merely disables it.
    if (!camp.surface) camp.surface = CombatSteps::AddNavArea(*camp.root, navMeshSize);
    camp.surface->SetEnabled(true);

    const float health = healthPerTier[camp.tier - 1];
    for (int j = 0; j < enemiesPerTier[camp.tier - 1]; ++j) {
        const Vec3 post = camp.waypoints[j % kPatrolPoints]->Position();
        Creature* raider = SpawnCreature(enemyTemplate, {.name = Format("Camp {0} Dragon {1}", camp.index, j),
                                                         .position = post,
                                                         .rotation = CombatSteps::Facing(post, camp.center),
                                                         .parent = camp.root,
                                                         .health = health});
        auto* control = raider ? raider->Owner().GetBelow<AiControl>() : nullptr;
        // Each raider starts at one patrol point and heads for the next: raider 0 from point 0 to
        // 1, raider 3 from point 3 back to 0.
        if (control) control->SetTarget(camp.waypoints[(j + 1) % kPatrolPoints]);
        EnemyRoles::Apply(raider, EnemyRoles::ForIndex(j, camp.tier));
        Enlist(camp, raider);
    }
    // A tier 2 camp thus has three raiders on foot and one in the air, which gets 0.8 * 150 = 120
    // health.
    if (camp.tier >= kLowestTierWithSkyRaider) {
        Enlist(camp,
               AirRaider::Spawn(enemyTemplate, camp.center + kUp * kSkyRaiderHeight, kSkyRaiderHealthShare * health,
                                camp.root, Format("Sky Raider (camp {0})", camp.index)));
    }
    EnemyRoles::MakeSquad(camp.enemies);
}

void OpenWorldEnemyCamps::Enlist(Camp& camp, Creature* raider) const {
    // A raider that could not be made is left out, so it counts neither as alive nor in the total
    // on the HUD.
    if (!raider) return;
    if (radarMarkerTemplate) radarMarkerTemplate->Clone(&raider->Owner()).SetActive(true);
    camp.enemies.emplace_back(raider);
}

// Drops the living and the dead alike, so a half-beaten camp is back at full strength at its next
// waking. It needs the surface that Wake creates and is therefore called only for a camp that is
// awake.
void OpenWorldEnemyCamps::Sleep(Camp& camp) {
    for (const Creature* raider : camp.enemies) {
        if (raider) raider->Owner().Destroy();
    }
    camp.enemies.clear();
    camp.alive = 0;
    camp.awake = false;
    camp.surface->SetEnabled(false);
}

void OpenWorldEnemyCamps::UpdateCamp(Camp& camp) {
    camp.alive = 0;
    for (const Creature* raider : camp.enemies) {
        if (!IsDead(raider)) {
            ++camp.alive;
        } else if (raider) {
            RemoveBodyLater(raider->Owner());
        }
    }
    // ClearCamp empties the list, and the test for an empty one keeps a camp without raiders from
    // paying.
    if (camp.alive == 0 && !camp.enemies.empty() && !camp.clearedThisVisit) ClearCamp(camp);
}

void OpenWorldEnemyCamps::ClearCamp(Camp& camp) {
    const Wallet::Transaction together;
    camp.clearedThisVisit = true;
    camp.clearedAt = Time::SinceSceneLoad();
    // UpdateCamp has already scheduled the bodies for removal, so forgetting them here does not
    // leave them lying about.
    camp.enemies.clear();
    ++ClearsThisSession;

    const std::string key = WorldFlags::CampCleared(camp.index);
    // Read before the flag is stored below. Only the first clear pays by tier and offers to double
    // the coins.
    if (Preferences::GetInt(key) != 0) {
        Wallet::Pay(repeatClearCoins);
        ShowMessage(Loc::T(Format("Camp cleared again! +{0} coins", repeatClearCoins)), kMessageSeconds);
    } else {
        const int coins = firstClearCoins[camp.tier - 1];
        const int gems = firstClearGems[camp.tier - 1];
        Preferences::StoreFlag(key);
        Wallet::Pay(coins, gems);
        ShowMessage(Loc::T(Format("Camp cleared! +{0} coins +{1} gems", coins, gems)), kMessageSeconds);
        CombatSteps::OfferDoubleCoins(coins);
    }
    OpenWorldSfx::Play(OpenWorldSfx::Sound::CampCleared);
}

void OpenWorldEnemyCamps::UpdateHud(const Camp* engaged) {
    // A message holds the line until its time is up; only then does the count or the empty line
    // replace it.
    if (messageTimer > 0) {
        messageTimer -= Time::Delta();
    } else if (engaged) {
        // The list keeps the fallen, so the total stays put: a tier 1 camp reads 1/2 after one
        // kill.
        OpenWorldHud::SetLine(
            campText, Format("Dragon camp {0}   {1}/{2} dragons left", std::string(engaged->tier, '*'), engaged->alive,
                             engaged->enemies.size()));
    } else {
        OpenWorldHud::SetLine(campText, {});
    }
}

void OpenWorldEnemyCamps::ShowMessage(std::string text, float seconds) {
    OpenWorldHud::SetLine(campText, std::move(text));
    messageTimer = seconds;
}

}  // namespace vandrel
