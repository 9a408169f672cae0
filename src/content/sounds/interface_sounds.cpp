/*
 * Synthesizes the interface's and creatures' sounds from formulas instead of loading recordings. A
 * Wave gives the loudness at a time in seconds, and a recipe joins a wave to a name, a length and
 * a level. RegisterInterfaceSounds hands out one loader per recipe, and a loader calls Render,
 * which samples the wave, softens both ends and scales the result to a common peak. AddSoundCues
 * looks clips up by the same names, so the strings in both functions have to agree.
 */
#include "content/sounds/interface_sounds.h"

#include "engine/math/random.h"
#include "engine/scene/assets.h"
#include "game/core/audio_clips.h"

namespace vandrel {
namespace {

using namespace Waves;

constexpr float kPeak = 0.7f;
/// Every clip starts and ends this gently, so that it never clicks.
constexpr float kAttackSeconds = 0.002f;
// A share of the clip's length, not seconds: a clip of 0.3 s fades over its last 0.045 s.
constexpr float kReleaseShare = 0.15f;

/// Noise without what lies above a frequency, which may change from sample to sample.
class Rumble {
public:
    // Two smoothing steps in a row, each moving by `share` towards its input. A lower frequency
    // gives a smaller share and so a quieter result, which the division by the root of the share
    // makes up for. The frequency must stay above zero, or there is nothing to divide by.
    float Next(float hertz) {
        const float share = Damping(kTau * hertz, 1.0f / kSoundRate);
        first += (WhiteNoise(random) - first) * share;
        second += (first - second) * share;
        return second / std::sqrt(share);
    }
    /// Now and then, a snap of burning wood.
    float Crackle() {
        // The chance is taken once per sample. After a snap the level shrinks by 3% a sample, so
        // about 5% of it is left after 100 samples.
        snap = random.Chance(0.0016f) ? 1 : snap * 0.97f;
        return snap * WhiteNoise(random);
    }

private:
    // The fixed seed makes a clip come out the same whenever it is rendered.
    SeededRandom random{5};
    float first = 0;
    float second = 0;
    float snap = 0;
};

/// A tone that falls from one pitch towards another.
float Drop(float from, float to, float rate, float t) {
    // The phase is the falling pitch summed up over time. Multiplying the momentary pitch by `t`
    // instead would bend the tone wrongly. `rate` must not be zero.
    return std::sin(kTau * (to * t + (from - to) * (1 - Decay(rate, t)) / rate));
}

/// Struck notes, one after another. A high `fade` sounds like wood, a low one like glass.
Wave Chimes(std::vector<int> notes, float spacing, float fade) {
    return [=](float t) {
        float sound = 0;
        for (const int note : notes) {
            // `t` is moved back by `spacing` for each note, so a negative value means that this
            // note and those after it have not begun. With a spacing of 0.06, at 0.1 s the second
            // note is 0.04 s old and the third is still to come.
            if (t < 0) break;
            const float hertz = NoteFrequency(note);
            const float overtones = 0.35f * Tone(2 * hertz, t) + 0.2f * Tone(3.01f * hertz, t) * Decay(2 * fade, t);
            // The overtones are faded a second time, so a note starts bright and ends nearly pure.
            // Each note needs its own short attack, since Render softens only the start of the
            // whole clip.
            sound += (Tone(hertz, t) + overtones * Decay(fade, t)) * Decay(fade, t) * Clamp01(t / kAttackSeconds);
            t -= spacing;
        }
        return sound;
    };
}

Wave Pop() {
    return [](float t) { return Drop(1100, 480, 70, t) * Decay(42, t); };
}

Wave Explosion() {
    // The noise remembers its last sample, so the wave is mutable and must be sampled in order of
    // time.
    return [noise = Rumble()](float t) mutable {
        return noise.Next(140 + 2600 * Decay(9, t)) * Decay(4, t) + 0.8f * Drop(150, 42, 14, t) * Decay(6, t);
    };
}

Wave FireThrow() {
    return [noise = Rumble()](float t) mutable {
        // The root hurries the start: it reaches a half after a quarter of the time, at 0.175 s.
        // The 0.7 is this clip's length in the recipes, and both must change together.
        const float swell = Arch(std::sqrt(t / 0.7f), 1);
        const float whoosh = noise.Next(300 + 1500 * swell);
        return (whoosh + 0.5f * noise.Crackle()) * swell;
    };
}

Wave FireShake() {
    return [noise = Rumble()](float t) mutable {
        const float tremor = noise.Next(110 + 900 * Decay(4, t)) * (0.75f + 0.25f * Tone(13, t));
        return (tremor + 0.5f * Drop(95, 38, 5, t) + 0.3f * noise.Crackle()) * Decay(1.9f, t);
    };
}

/// Harmonics that swell where they pass the throat's two resonances, roughened by a growl and breath.
Wave Roar() {
    return [noise = Rumble(), phase = 0.0f](float t) mutable {
        const float open = Arch(std::sqrt(t / 1.3f), 1);
        const float breath = noise.Next(1700);
        const float hertz = 105 + 75 * open + 6 * Tone(7, t) + 40 * breath;
        // The pitch changes with every sample, so the phase is added up step by step. Wrapping it
        // at 1 makes no jump, because the harmonics below are whole multiples.
        phase = Repeat(phase + hertz / kSoundRate, 1);
        float voice = 0;
        for (int harmonic = 1; harmonic <= 14; ++harmonic) {
            // 1 where a harmonic meets the formant, and a half when it is 220 Hz away.
            const auto near = [&](float formant) { return 1 / (1 + Square((harmonic * hertz - formant) / 220)); };
            voice += Tone(harmonic, phase) * (0.5f / harmonic + 0.5f * near(450 + 450 * open) + 0.25f * near(1700));
        }
        return std::tanh(voice * (0.7f + 0.3f * Tone(43, t)) + 0.8f * breath) * open;
    };
}

Wave WingBeats() {
    return [noise = Rumble()](float t) mutable {
        // Three beats make 1.02 s, the length in the recipes, so the clip ends with a finished
        // stroke.
        constexpr float kBeat = 0.34f;
        const float stroke = Square(Arch(std::sqrt(Repeat(t, kBeat) / kBeat), 1));
        return noise.Next(160 + 620 * stroke) * stroke;
    };
}

struct Recipe {
    std::string name;
    float seconds;
    Wave wave;
    float loudness = 1;
};

AudioClip Render(const Recipe& recipe) {
    // Clips are clamped as they are sampled, so the wave is taken quietly and brought up to its peak afterwards.
    constexpr float kHeadroom = 0.05f;
    // The wave is copied, so the recipe's own noise and phase stay at their start.
    AudioClip clip = SynthesizeClip(recipe.name, recipe.seconds, [&, wave = recipe.wave](float t) {
        const float release = Clamp01((1 - t / recipe.seconds) / kReleaseShare);
        return wave(t) * Clamp01(t / kAttackSeconds) * release * kHeadroom;
    });
    const auto [low, high] = std::ranges::minmax(clip.samples);
    // Whichever side swings further sets the scale, so a loudness of 0.7 peaks at 0.49. The wave
    // has to make some sound, as its peak is the divisor.
    for (float& sample : clip.samples) sample *= kPeak * recipe.loudness / std::max(-low, high);
    return clip;
}

}  // namespace

std::vector<std::string> RegisterInterfaceSounds() {
    const Recipe recipes[] = {
        // The cues.
        {"select", 0.3f, Chimes({72, 79}, 0.06f, 16), 0.7f},
        {"back", 0.3f, Chimes({69, 64}, 0.07f, 18), 0.7f},
        {"tick", 0.16f, Chimes({81}, 0, 30), 0.7f},
        {"coin", 0.55f, Chimes({84, 91, 96}, 0.045f, 10), 0.65f},
        {"magic", 1.4f, Chimes({67, 72, 74, 79, 84, 86, 91}, 0.06f, 3.6f), 0.8f},
        {"explosion", 1.1f, Explosion()},
        {"fire_throw", 0.7f, FireThrow(), 0.8f},
        {"fire_shake", 1.6f, FireShake()},
        {"roar", 1.3f, Roar()},
        {"wings", 1.02f, WingBeats()},
        // The menus, which also use "back", "tick" and "coin".
        {"button", 0.11f, Pop(), 0.6f},
        {"locked", 0.28f, Chimes({50, 49}, 0.1f, 26), 0.8f},
        {"unlock", 0.9f, Chimes({55, 76, 83, 88}, 0.09f, 6), 0.8f},
        {"reward", 1.1f, Chimes({72, 76, 79, 84, 88}, 0.075f, 5), 0.8f},
        {"checkpoint", 0.6f, Chimes({79, 86}, 0.08f, 8), 0.7f},
        {"victory", 2.0f, Chimes({60, 64, 67, 72, 67, 72, 76, 84}, 0.13f, 3)},
        {"defeat", 1.9f, Chimes({67, 63, 60, 55}, 0.26f, 3), 0.8f},
    };
    std::vector<std::string> names;
    for (const Recipe& recipe : recipes) {
        // The recipe is captured by value because the table is gone when the loader runs.
        Assets<AudioClip>::Register(recipe.name, [recipe] { return Render(recipe); });
        names.push_back(recipe.name);
    }
    return names;
}

OpenWorldSfx& AddSoundCues(Object& object) {
    const auto clip = Assets<AudioClip>::Find;
    auto& cues = object.Add<OpenWorldSfx>();
    cues.select = clip("select");
    cues.back = clip("back");
    cues.tick = clip("tick");
    cues.coin = clip("coin");
    cues.magic = clip("magic");
    cues.explosion = clip("explosion");
    cues.fireThrow = clip("fire_throw");
    cues.fireShake = clip("fire_shake");
    cues.roar = clip("roar");
    cues.wings = clip("wings");
    return cues;
}

}  // namespace vandrel
