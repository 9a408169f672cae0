/*
 * Measures how long one mission takes to load from the running game, and then the frames of a
 * pilot following it for 30 seconds without drawing.
 */
#include "engine/device/preferences.h"
#include "game/core/level_list.h"
#include "game_bench.h"
#include "playtest/follow.h"

namespace vandrel {
namespace {

/// A fire storm in the thickest forest.
constexpr const char* kScene = "Level4_04";
constexpr int kPosition = 33;

void LoadMission(benchmark::State& state) {
    BenchGame game;
    game.Start();
    ReportDuration(state, game, [&] { game.Start(kScene); });
}
GAME_BENCHMARK(LoadMission);

void FlyMission(benchmark::State& state) {
    BenchGame game;
    // Stored before the scene starts, so that the level number already matches the mission while
    // it loads.
    Preferences::SetInt(kLevelNumberKey, kPosition);
    game.Start(kScene);
    Pilot pilot(game);
    ReportFrames(state, game.Measure(30, false, [&] { FollowOneFrame(pilot); }));
}
GAME_BENCHMARK(FlyMission);

}  // namespace
}  // namespace vandrel
