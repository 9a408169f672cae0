#include <benchmark/benchmark.h>

#include "content/art/ui/sprites.h"
#include "engine/gui/image.h"

namespace vandrel {
namespace {

/// A screen paints only the few that it shows, so this bounds what any screen's first showing can cost.
void PaintEverySprite(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<std::string> names = RegisterSprites();
        for (const std::string& name : names) benchmark::DoNotOptimize(FindSprite(name)->bitmap.Get().width);
        state.counters["sprites"] = static_cast<double>(names.size());
    }
}
BENCHMARK(PaintEverySprite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel
