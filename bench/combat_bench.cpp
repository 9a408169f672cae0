/*
 * Measures frames, without drawing them, while the dragon flies from far off at an enemy camp or
 * at a boss's lair. Both benchmarks share one approach and differ only in the starting point and
 * in the function that finds the place.
 */
#include "engine/device/preferences.h"
#include "game/world/combat/open_world_boss.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game_bench.h"
#include "playtest/pilot.h"

namespace vandrel {
namespace {

/// Flies at a place from beyond its waking distance. No frame should take longer than 16 ms.
void Approach(benchmark::State& state, Vec3 (*placeOf)(), Vec3 from) {
    BenchGame game;
    for (int camp = 0; camp < 3; ++camp) Preferences::SetFlag(WorldFlags::CampCleared(camp), true);
    for (std::string_view region : WorldFlags::kRegions)
        Preferences::SetFlag(WorldFlags::RegionDiscovered(region), true);
    game.Start("OpenWorld");
    game.Seconds(3);
    Pilot pilot(game);
    Creature& dragon = Pilot::Dragon();
    // The dragon has to last the whole 25 seconds, whatever wakes and attacks it.
    dragon.health.HoldImmunity("benchmark");
    dragon.Teleport(from);
    dragon.Fly();
    // The place is looked up only now, because the lookups search the scene that was started
    // above.
    const Vec3 goal = placeOf() + kUp * 40.0f;
    ReportFrames(state, game.Measure(25, false, [&] { pilot.FrameTowards(goal, {.arrive = true}); }));
}

void WakingACamp(benchmark::State& state) {
    Approach(state, [] { return Find<OpenWorldEnemyCamps>()->CampCenter(2); }, {620, 110, 760});
}
GAME_BENCHMARK(WakingACamp);

void WakingALair(benchmark::State& state) {
    Approach(state, [] { return Find<OpenWorldBoss>()->Lair(); }, {950, 140, 1700});
}
GAME_BENCHMARK(WakingALair);

}  // namespace
}  // namespace vandrel
