/*
 * Times synthesizing the sound clips, filling a buffer with music, and mixing looping voices with
 * reverb. The mixing case sets up its scene first and only renders inside the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "game/core/generated_music.h"

namespace vandrel {
namespace {

/// Budget: 150 ms.
void AudioSynthesizeAllClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AudioClips::Make());
}
BENCHMARK(AudioSynthesizeAllClips)->Unit(benchmark::kMillisecond);

/// Budget: 20 ms, which is 2 % of a core.
void AudioOneSecondOfMusic(benchmark::State& state) {
    GeneratedMusic music;
    std::vector<float> second(kSoundRate);
    for (auto _ : state) music.OnMusic(second);
}
BENCHMARK(AudioOneSecondOfMusic)->Unit(benchmark::kMillisecond);

void AudioMixOneSecondOf16VoicesWithReverb(benchmark::State& state) {
    std::vector<float> second(2 * Audio::kOutputRate);
    // This first render comes before the benchmark's sources exist, so one-time work of a first
    // call stays out of the timing.
    Audio::Render(second);
    Object& root = Object::Create("Sounds");
    root.Add<AudioListener>();
    root.Add<ReverbZone>();
    const AudioClipPtr rain = AudioClips::Make().rain;
    for (int i = 0; i < 16; ++i) {
        AudioSource& source = root.Add<AudioSource>();
        source.clip = rain;
        // Looping keeps all 16 voices sounding, however many iterations the library chooses to
        // run.
        source.loop = true;
        source.Play();
    }
    FrameLoop::Step(0);
    for (auto _ : state) Audio::Render(second);
    // Otherwise the sources would stay in the scene for the benchmarks that follow in the same
    // process.
    root.DestroyNow();
}
BENCHMARK(AudioMixOneSecondOf16VoicesWithReverb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel
