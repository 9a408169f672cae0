#include <benchmark/benchmark.h>

#include "content/scenes/services.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/json_saver.h"
#include "game/core/wallet.h"
#include "playtest/playtest.h"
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

/// What a frame pays for a prize stored with the mark that it was given, among the 1,000 preferences of a long-played
/// game, with real syncs: the preferences twice and the save once.
void PayAPrizeWithItsMark(benchmark::State& state) {
    Playtest game({.firstScene = "Wallet"});
    Scenes::Register("Wallet", {.build = AddServices});
    game.Start();
    for (int key = 0; key < 1000; ++key) Preferences::SetInt(Format("Progress_{0}", key), key);
    Files::SetSyncing(true);
    int prizes = 0;
    for (auto _ : state) {
        const Wallet::Transaction together;
        Preferences::StoreInt("Prizes", ++prizes);
        Wallet::Pay(10);
    }
    Files::SetSyncing(false);
    game.Quit();
}
BENCHMARK(PayAPrizeWithItsMark)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel
