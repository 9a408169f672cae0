#include <benchmark/benchmark.h>

#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "playtest/temporary_folder.h"

namespace vandrel {
namespace {

/// What a frame pays for storing one value among the 1,000 of a long-played game, with real syncs.
void StorePreference(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string previousFolder = Files::DataFolder();
    Files::SetDataFolder(folder.Path());
    Files::SetSyncing(true);
    Preferences::Reload();
    for (int key = 0; key < 1000; ++key) Preferences::SetInt(Format("Progress_{0}", key), key);

    Preferences::SetBackgroundSaving(state.range(0) != 0);
    int coins = 0;
    for (auto _ : state) Preferences::StoreInt("Coins", ++coins);
    Preferences::SetBackgroundSaving(false);

    Files::SetSyncing(false);
    Files::SetDataFolder(previousFolder);
    Preferences::Reload();
}
BENCHMARK(StorePreference)->ArgName("background")->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vandrel
