#pragma once

#include "engine/audio/audio.h"

namespace vandrel {

/// A stretch of the mix, ear by ear.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;
};

/// What the speakers would play next. No frame passes meanwhile.
inline Recording RecordMix(float seconds) {
    std::vector<float> stereo(2 * RoundToInt(seconds * Audio::kOutputRate));
    Audio::Render(stereo);
    Recording recording;
    for (std::size_t i = 0; i < stereo.size(); ++i) (i % 2 ? recording.right : recording.left).push_back(stereo[i]);
    return recording;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest jump from one sample to the next: a click is a jump far beyond its neighbours.
inline float SteepestStep(std::span<const float> samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// Its offset from the middle, which the ear does not hear but the speaker must bear.
inline float Mean(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample;
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

/// The mean step from sample to sample: what the ear hears as brightness.
inline float Roughness(std::span<const float> samples) {
    double sum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) sum += std::abs(samples[i] - samples[i - 1]);
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

}  // namespace vandrel
