#pragma once

#include <benchmark/benchmark.h>

#include "content/game_definition.h"
#include "engine/device/preferences.h"
#include "game/core/global_defines.h"
#include "game/core/loc.h"
#include "game/core/performance_settings.h"
#include "playtest/playtest.h"

/// Registers `void Name(benchmark::State&)` as a benchmark that plays the whole game, once.
#define GAME_BENCHMARK(name) BENCHMARK(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

namespace vandrel {

/// The game on a fixed day, not yet started.
struct BenchGame : Playtest {
    explicit BenchGame(DateTime now = DateTime::Of(2026, 3, 10, 12)) : Playtest(Vandrel(), {.now = now}) {}

    /// Starts the open world at a level of quality, with the preferences as the options page leaves them.
    void StartWorldAt(int quality, std::string_view language = "en") {
        Preferences::SetInt(GlobalDefines::KEY_QUAILITY, quality);
        Preferences::SetString(Loc::kKey, language);
        Start("OpenWorld");
        Seconds(1);
        Quality::SetLevel(quality);
        PerformanceSettings::Apply(quality);
    }
};

/// Shows the mean frame as the benchmark's time, and the rest as its counters.
inline void ReportFrames(benchmark::State& state, const FrameMeasurement& frames) {
    for (auto _ : state) state.SetIterationTime(frames.meanMs / 1000);
    state.counters["p99Ms"] = frames.p99Ms;
    state.counters["maxMs"] = frames.maxMs;
    state.counters["rssMiB"] = frames.rssMiB;
    if (frames.drawCalls == 0) return;
    state.counters["triangles"] = frames.triangles;
    state.counters["vertices"] = frames.vertices;
    state.counters["drawCalls"] = frames.drawCalls;
    state.counters["firstDraws"] = frames.firstDraws;
}

/// Shows how long `work` takes, once.
inline void ReportDuration(benchmark::State& state, Playtest& game, const Action& work) {
    const FrameMeasurement once = game.Measure(0, false, work);
    for (auto _ : state) state.SetIterationTime(once.meanMs / 1000);
    state.counters["rssMiB"] = once.rssMiB;
}

}  // namespace vandrel
