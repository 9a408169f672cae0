#pragma once

#include <atomic>
#include <span>

#include "engine/math/random.h"
#include "game/core/audio_clips.h"

namespace vandrel {

/// Endless music in D minor, made sample by sample from four layers.
class GeneratedMusic {
public:
    static constexpr int kBpm = 72;
    /// It starts over after this many samples.
    static constexpr int kLength = 60 * kSoundRate;

    /// A volume that the main thread writes while the audio thread reads it.
    class Volume {
    public:
        float Get() const { return value.load(std::memory_order_acquire); }
        void Set(float volume) { value.store(volume, std::memory_order_release); }
        void Approach(float target, float maxStep) { Set(MoveTowards(Get(), target, maxStep)); }

    private:
        std::atomic<float> value = 0;
    };

    Volume padVol, arpVol, bellVol, drumVol, master;

    /// Fills the buffer with what comes next. It belongs to the audio thread, as does everything private.
    void OnMusic(std::span<float> buffer);

private:
    struct Moment;

    float Drums(const Moment& now);
    float Noise() { return 2 * musicRng.Value() - 1; }

    int sample = 0;
    SeededRandom musicRng{3};
};

}  // namespace vandrel
