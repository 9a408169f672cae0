#include <benchmark/benchmark.h>

#include "engine/math/format.h"
#include "game/core/translation_table.h"

namespace vandrel {
namespace {

/// About the size of a real language.
TranslationTable LargeTable() {
    std::string text;
    for (int i = 0; i < 1500; ++i) text += Format("Plain text number {0}\tEinfacher Text {0}\n", i);
    for (int i = 0; i < 200; ++i) {
        const std::string number = std::to_string(i);
        text += "Wave " + number + ": {0} left, {1} s\tWelle " + number + ": noch {0}, {1} s\n";
        text += "{0} of kind " + number + "\t{0} der Art " + number + "\n";
    }
    return TranslationTable(text);
}

/// A label that says the same as in the frame before.
void TranslateAgain(benchmark::State& state) {
    TranslationTable table = LargeTable();
    for (auto _ : state) benchmark::DoNotOptimize(table.Translate("Wave 7: 3 left, 41 s"));
}
BENCHMARK(TranslateAgain);

/// A timer, whose text is new every time.
void TranslateAnew(benchmark::State& state) {
    TranslationTable table = LargeTable();
    int seconds = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.Translate(Format("Wave 7: 3 left, {0} s", ++seconds)));
}
BENCHMARK(TranslateAnew);

}  // namespace
}  // namespace vandrel
