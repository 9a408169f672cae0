#include <benchmark/benchmark.h>

#include "engine/device/files.h"
#include "game/core/json_saver.h"
#include "playtest/temporary_folder.h"

namespace vandrel {
namespace {

/// What one picked-up coin costs the frame. With syncing, that is mostly waiting for the disk.
void SaveWallet(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string earlierFolder = Files::DataFolder();
    Files::SetDataFolder(folder.Path());
    Files::SetSyncing(state.range(0));
    JsonSaver saver("save");
    for (auto _ : state) saver.Save({});
    Files::SetDataFolder(earlierFolder);
}
BENCHMARK(SaveWallet)->ArgName("syncing")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel
