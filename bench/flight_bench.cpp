#include "game/world/open_world_day_cycle.h"
#include "game_bench.h"
#include "playtest/pilot.h"

namespace vandrel {
namespace {

/// Low over the desert, the valley, the forest and the snow.
constexpr Vec3 kRoute[] = {{330, 70, 800}, {220, 90, 1150}, {720, 90, 1250}, {850, 90, 600}, {1130, 150, 140}};
constexpr float kRouteSeconds = 30;

/// Flies the whole route at four times the speed, so that drawing it takes a bearable time.
void FlyTheRoute(benchmark::State& state, int quality, bool draw, bool stormyNight = false,
                 std::string_view language = "en") {
    BenchGame game;
    game.StartWorldAt(quality, language);
    StormState::ForceStorm = stormyNight;
    if (stormyNight) OpenWorldDayCycle::Instance()->SetNight();

    Pilot pilot(game);
    Creature& dragon = Pilot::Dragon();
    dragon.health.HoldImmunity("benchmark");
    dragon.tempo = draw ? 4 : 1;
    std::size_t leg = 0;
    const auto fly = [&] {
        if (FlatDistance(dragon.Position(), kRoute[leg]) < 40) leg = (leg + 1) % std::size(kRoute);
        pilot.FrameTowards(kRoute[leg], {.clearance = 20}, false);
    };
    ReportFrames(state, game.Measure(kRouteSeconds * 4 / dragon.tempo, draw, fly));
}

void FlightAtLow(benchmark::State& state) { FlyTheRoute(state, Quality::kLow, true); }
GAME_BENCHMARK(FlightAtLow);

/// Every label of the HUD goes through the Russian table, its longest texts and widest letters.
void FlightAtLowInRussian(benchmark::State& state) { FlyTheRoute(state, Quality::kLow, true, false, "ru"); }
GAME_BENCHMARK(FlightAtLowInRussian);

void FlightAtHigh(benchmark::State& state) { FlyTheRoute(state, Quality::kHigh, true); }
GAME_BENCHMARK(FlightAtHigh);

void StormyNightAtLow(benchmark::State& state) { FlyTheRoute(state, Quality::kLow, true, true); }
GAME_BENCHMARK(StormyNightAtLow);

void StormyNightAtHigh(benchmark::State& state) { FlyTheRoute(state, Quality::kHigh, true, true); }
GAME_BENCHMARK(StormyNightAtHigh);

void FlightWithoutDrawing(benchmark::State& state) { FlyTheRoute(state, Quality::kHigh, false); }
GAME_BENCHMARK(FlightWithoutDrawing);

void WorldLoad(benchmark::State& state) {
    BenchGame game;
    game.Start();
    ReportDuration(state, game, [&] {
        game.Start("OpenWorld");
        game.Frames(20);
    });
}
GAME_BENCHMARK(WorldLoad);

/// As the game loads it, with the start page drawn first: the load then readies the world's shaders as well.
void WorldLoadDrawn(benchmark::State& state) {
    BenchGame game;
    game.Start();
    game.Capture();
    ReportDuration(state, game, [&] {
        game.Start("OpenWorld");
        game.Frames(20);
        game.Capture();
    });
}
GAME_BENCHMARK(WorldLoadDrawn);

}  // namespace
}  // namespace vandrel
