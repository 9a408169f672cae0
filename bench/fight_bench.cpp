#include "game/core/storm_state.h"
#include "game_bench.h"
#include "playtest/pilot.h"
#include "playtest/staged_enemies.h"

namespace vandrel {
namespace {

/// Nobody falls, so that all twelve fight to the end.
void FightTwelve(benchmark::State& state, double seconds, bool draw) {
    BenchGame game;
    game.Start("OpenWorld");
    game.Seconds(1);
    Pilot pilot(game);
    Pilot::Dragon().health.Reset(1e6f);
    for (Creature* enemy : Staged::Squad(12, 45)) enemy->health.Reset(1e4f);
    ReportFrames(state, game.Measure(seconds, draw, [&] { pilot.FrameAgainst(*Pilot::NearestFoe(kInfinity)); }));
}

void FightWithoutDrawing(benchmark::State& state) { FightTwelve(state, 60, false); }
GAME_BENCHMARK(FightWithoutDrawing);

void FightDrawn(benchmark::State& state) { FightTwelve(state, 10, true); }
GAME_BENCHMARK(FightDrawn);

/// The busiest fight there is: a boss and a squad of twelve in a storm, drawn at High.
void BossFightAtHigh(benchmark::State& state) {
    BenchGame game;
    game.StartWorldAt(Quality::kHigh);
    StormState::ForceStorm = true;
    Pilot pilot(game);
    Pilot::Dragon().health.Reset(1e6f);
    Staged::Boss(60).Owner().Get<Creature>()->health.Reset(1e5f);
    for (Creature* enemy : Staged::Squad(12, 45)) enemy->health.Reset(1e4f);
    ReportFrames(state, game.Measure(10, true, [&] { pilot.FrameAgainst(*Pilot::NearestFoe(kInfinity)); }));
}
GAME_BENCHMARK(BossFightAtHigh);

}  // namespace
}  // namespace vandrel
