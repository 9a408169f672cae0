/*
 * Times an idle frame of a screen full of buttons, and the building of its overlay alone. Both
 * benchmarks use the same screen, which is laid out once before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/gui/gui.h"
#include "engine/scene/frame_loop.h"

namespace vandrel {
namespace {

/// A list of 50 buttons, each with a picture and an outlined label, for as long as it lives.
struct Screen {
    explicit Screen(bool laidOut) {
        Object& list = UiRect::Create("List", &root).Stretch().Owner();
        auto& stack = list.Add<StackLayout>();
        stack.controlWidth = stack.expandWidth = true;
        // The rows share one sprite, so the list holds one picture and not 50 equal ones.
        const auto sprite = std::make_shared<Sprite>(Sprite{"Row", Bitmap(64, 64, Pack(kWhite)), {8, 8, 8, 8}});
        for (int i = 0; i < 50; ++i) {
            Object& row = UiRect::Create("Row", &list).Place({}, {}, {400, 20}).Owner();
            auto& image = row.Add<Image>();
            image.sprite = sprite;
            image.mode = Image::Mode::Sliced;
            row.Add<Button>().targetGraphic = image;
            auto& label = UiRect::Create("Text", &row).Stretch().Owner().Add<RichLabel>();
            label.text = "Clear <b>" + std::to_string(i) + "</b> raider camps";
            label.outline = TextEdge{};
        }
        // The layout must run before it may be switched off: the rows are all created at the same
        // place, and would otherwise stay there on top of each other.
        Gui::LayOut(root);
        stack.SetEnabled(laidOut);
    }
    ~Screen() { root.DestroyNow(); }

    // Initialized before the constructor's body, which already hangs the list on it.
    Object& root = Canvas::Create("Canvas", {1920, 1080}).Owner();
};

void GuiIdleFrame(benchmark::State& state) {
    const Screen screen(state.range(0));
    for (auto _ : state) FrameLoop::Step(0.01f, {.input = Gui::DispatchInput, .draw = Gui::FinishFrame});
}
// 0 runs with the layout switched off, 1 with it on, so the difference between the two is what the
// layout costs an idle frame.
BENCHMARK(GuiIdleFrame)->ArgName("layout")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void GuiBuildOverlay(benchmark::State& state) {
    const Screen screen(false);
    for (auto _ : state) benchmark::DoNotOptimize(&Gui::BuildOverlay());
    state.counters["drawCalls"] = static_cast<double>(Gui::BuildOverlay().batches.size());
    state.counters["triangles"] = static_cast<double>(Gui::BuildOverlay().indices.size() / 3);
}
BENCHMARK(GuiBuildOverlay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vandrel
