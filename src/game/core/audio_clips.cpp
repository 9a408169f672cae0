#include "game/core/audio_clips.h"

#include "engine/math/random.h"

namespace vandrel {
namespace {

using namespace Waves;

constexpr int kNoiseSeed = 11;
/// Samples at a loop's start that are blended with what would follow its end.
constexpr int kLoopBlend = kSoundRate / 4;
constexpr float kWingSeconds = 0.42f;
/// The loudest a clip may be, about -1 dB: the recipes overshoot, and a clamped wave sounds torn.
constexpr float kPeak = 0.89f;

struct Note {
    int pitch;
    float start;  ///< Seconds.
};

int SampleCount(float seconds) { return static_cast<int>(seconds * kSoundRate); }

std::vector<float> Sample(int count, const Wave& wave) {
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) samples[i] = wave(static_cast<float>(i) / kSoundRate);
    return samples;
}

/// Scales a clip down, never up, so that it keeps its shape below full scale.
AudioClipPtr WithHeadroom(std::string name, std::vector<float> samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    const float scale = loudest > kPeak ? kPeak / loudest : 1;
    for (float& sample : samples) sample *= scale;
    return std::make_shared<AudioClip>(AudioClip{std::move(name), kSoundRate, std::move(samples)});
}

AudioClipPtr Shot(std::string name, float seconds, const Wave& wave) {
    return WithHeadroom(std::move(name), Sample(SampleCount(seconds), wave));
}

AudioClipPtr Loopable(std::string name, float seconds, const Wave& wave) {
    const int count = SampleCount(seconds);
    std::vector<float> samples = Sample(count + kLoopBlend, wave);
    for (int i = 0; i < kLoopBlend; ++i) {
        samples[i] = Lerp(samples[count + i], samples[i], static_cast<float>(i) / kLoopBlend);
    }
    samples.resize(count);
    return WithHeadroom(std::move(name), std::move(samples));
}

/// Chimes over a drone.
AudioClipPtr MakeCue(std::string name, float seconds, std::initializer_list<Note> notes, int drone) {
    return Shot(std::move(name), seconds, [&](float t) {
        float sound = 0.18f * Tone(NoteFrequency(drone), t) * Arch(t, seconds);
        for (const Note& note : notes) {
            const float age = t - note.start;
            if (age < 0) continue;
            const float hertz = NoteFrequency(note.pitch);
            sound += 0.22f * Decay(2.2f, age) * (Tone(hertz, age) + 0.35f * Tone(2.01f * hertz, age));
        }
        return sound;
    });
}

/// A random walk with its treble taken off.
struct Rumble {
    /// Each sample the walk comes back this share of the way to 0. A free walk soon leans on one of its
    /// bounds, where it makes no sound but an offset; this keeps it to the audible band, above about 17 Hz.
    static constexpr float kPull = 0.005f;

    float stride;
    float brightness;
    float walk = 0;
    float level = 0;

    float Next(SeededRandom& random) {
        walk = Clamp((1 - kPull) * walk + stride * WhiteNoise(random), -1, 1);
        return level += brightness * (walk - level);
    }
};

Wave ThunderWave(SeededRandom& random) {
    return [&random, rumble = Rumble{0.06f, 0.08f}](float t) mutable {
        const float roll = 2.2f * rumble.Next(random);
        const float crack = t < 0.25f ? (1 - 4 * t) * WhiteNoise(random) * 0.6f : 0;
        return Decay(0.9f, t) * std::min(t / 0.05f, 1.0f) * (0.75f + 0.25f * std::sin(7 * t)) * (roll + crack);
    };
}

Wave WingWave(SeededRandom& random) {
    return [&random, air = 0.0f](float t) mutable {
        air += 0.06f * (WhiteNoise(random) - air);
        return 0.35f * Decay(14, t) * Tone(55, t) + 2.5f * air * Arch(t, kWingSeconds);
    };
}

Wave RainWave(SeededRandom& random) {
    return [&random, hiss = 0.0f, previous = 0.0f, softened = 0.0f](float) mutable {
        const float noise = WhiteNoise(random);
        hiss = 0.9f * (hiss + noise - std::exchange(previous, noise));
        softened += 0.5f * (hiss - softened);
        const float drop = random.Chance(0.002f) ? 0.8f * WhiteNoise(random) : 0;
        return drop + 0.35f * softened;
    };
}

Wave WindWave(SeededRandom& random) {
    return [&random, rumble = Rumble{0.03f, 0.04f}](float t) mutable {
        return (0.8f + 0.2f * std::sin(1.7f * t)) * 2.5f * rumble.Next(random);
    };
}

}  // namespace

AudioClip SynthesizeClip(std::string name, float seconds, const Wave& wave) {
    return {std::move(name), kSoundRate, Sample(SampleCount(seconds), wave)};
}

AudioClips AudioClips::Make() {
    SeededRandom random(kNoiseSeed);
    const auto hit = [&](float t) {
        return 0.9f * Decay(18, t) * Tone(90 - 120 * t, t) + 0.5f * Decay(40, t) * WhiteNoise(random);
    };
    const auto bigHit = [&](float t) {
        return Decay(9, t) * Tone(70 - 60 * t, t) + 0.6f * Decay(22, t) * WhiteNoise(random);
    };
    return {
        .thunder = Shot("Thunder", 3.5f, ThunderWave(random)),
        .hit = Shot("Hit", 0.25f, hit),
        .bigHit = Shot("Big Hit", 0.45f, bigHit),
        .click = Shot("Click", 0.07f, [](float t) { return 0.6f * Decay(70, t) * Tone(1250, t); }),
        .wing = Shot("Wing", kWingSeconds, WingWave(random)),
        .cueChapter = MakeCue("Cue Chapter", 3, {{50, 0}, {57, 0.35f}, {62, 0.7f}, {69, 1.1f}}, 38),
        .cueVictory = MakeCue("Cue Victory", 2.2f, {{62, 0}, {66, 0.12f}, {69, 0.24f}, {74, 0.36f}, {78, 0.5f}}, 50),
        .cueDefeat = MakeCue("Cue Defeat", 2.6f, {{69, 0}, {65, 0.3f}, {62, 0.6f}, {57, 0.95f}}, 38),
        .rain = Loopable("Rain", 2.5f, RainWave(random)),
        .wind = Loopable("Wind", 4, WindWave(random)),
    };
}

}  // namespace vandrel
