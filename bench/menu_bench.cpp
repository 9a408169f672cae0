#include "engine/render/camera.h"
#include "game_bench.h"

namespace vandrel {
namespace {

/// From nothing to the start page's first picture.
void LaunchToStartPage(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        BenchGame game;
        game.Start();
        game.Seconds(0.5);
        game.Capture();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
GAME_BENCHMARK(LaunchToStartPage);

void HomePage(benchmark::State& state) {
    BenchGame game;
    game.Start();
    game.Seconds(1);
    game.Tap("START");
    game.Seconds(1.5);
    ReportFrames(state, game.Measure(1, true));
}
GAME_BENCHMARK(HomePage);

/// A page of the home page's, drawn: the dragon page turns a second dragon of its own.
void MenuPage(benchmark::State& state, const char* entry) {
    BenchGame game;
    game.Start();
    game.Seconds(1);
    game.Tap("START");
    game.Seconds(1);
    game.Tap(entry);
    game.Seconds(1.5);
    ReportFrames(state, game.Measure(1, true));
}
BENCHMARK_CAPTURE(MenuPage, DragonPage, "UPGRADE")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuPage, ShopPage, "SHOP")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuPage, WheelPage, "WHEEL")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The camera sees nothing, so all that is counted beyond the clearing of the screen is the HUD.
void HudAlone(benchmark::State& state) {
    BenchGame game;
    game.Start("OpenWorld");
    game.Seconds(1);
    Camera::Main()->cullingMask = 0;
    Camera::Main()->clear = Camera::Clear::Color;
    ReportFrames(state, game.Measure(1, true));
}
GAME_BENCHMARK(HudAlone);

}  // namespace
}  // namespace vandrel
