/*
 * Measures frames of a crowded tower defence level without drawing them. The towers are placed
 * first, then one frame function both spawns raiders and advances the game, first to fill the
 * level and then to be measured.
 */
#include "game/levels/towerdefense/flow/level_manager.h"
#include "game_bench.h"

namespace vandrel::TowerDefense {
namespace {

/// 200 raiders that cannot die, on and before the green, under the fire of 40 towers.
void TowerDefenseCrowd(benchmark::State& state) {
    constexpr int kAgents = 200;
    constexpr int kTowers = 40;
    BenchGame game;
    game.Start("TowerDefense");
    game.Seconds(1);
    LevelManager& level = *LevelManager::Instance();
    const auto makeImmortal = [](DamageableBehaviour& target) {
        target.configuration.SetMaxHealth(1e6f);
        target.configuration.Init();
    };
    // The base has to survive too, or the raiders could end the level during the measurement.
    makeImmortal(*level.homeBases[0]);

    // Along both fences, which leaves the road open.
    for (int i = 0; i < kTowers; ++i) {
        // Tower 6, for example, is of kind 1 and stands in column 1, row 4. Rows 1 to 3 stay free.
        Tower& tower = *level.towerLibrary.configurations[i % 5]->Owner().Clone().Get<Tower>();
        tower.Owner().SetPosition(
            Find<TowerPlacementGrid>()->GridToWorld({i / 4, std::array{-1, 0, 4, 5}[i % 4]}, {1, 1}));
        tower.Initialize(nullptr, {});
    }
    level.BuildingCompleted();

    const std::vector<SpawnInstruction> mix = level.Waves().waves[1]->spawnInstructions;
    std::size_t spawned = 0;
    const auto frame = [&] {
        const SpawnInstruction& next = mix[spawned++ % mix.size()];
        if (level.NumberOfEnemies() < kAgents)
            makeImmortal(*Wave::SpawnAgent(next.agentConfiguration, *next.startingNode));
        game.Frames();
    };
    // This result is dropped: at most one raider spawns per frame, so the crowd needs time to
    // grow.
    game.Measure(8, false, frame);
    ReportFrames(state, game.Measure(20, false, frame));
}
GAME_BENCHMARK(TowerDefenseCrowd);

}  // namespace

}  // namespace vandrel::TowerDefense
