#pragma once

#include "engine/audio/audio.h"
#include "engine/math/random.h"

namespace vandrel {

/// Hz, of every sound that the game makes.
inline constexpr int kSoundRate = 22050;

/// Note 69 is 440 Hz, and each step is a semitone.
inline float NoteFrequency(int note) { return 440 * std::exp2((note - 69) / 12.0f); }

/// What sounds are made of; `t` is in seconds.
namespace Waves {

using Wave = std::function<float(float t)>;

inline float Tone(float hertz, float t) { return std::sin(kTau * hertz * t); }
inline float Decay(float rate, float t) { return std::exp(-rate * t); }
/// Swells from nothing and back.
inline float Arch(float t, float length) { return std::sin(kPi * Clamp01(t / length)); }
inline float WhiteNoise(SeededRandom& random) { return 2 * random.Value() - 1; }

}  // namespace Waves

/// Samples a wave, given as a function of the seconds, in order of time. It is clamped to -1..1.
AudioClip SynthesizeClip(std::string name, float seconds, const std::function<float(float)>& wave);

/// The effects, stingers and ambience of GameAudio.
struct AudioClips {
    static AudioClips Make();

    AudioClipPtr thunder, hit, bigHit, click, wing;
    AudioClipPtr cueChapter, cueVictory, cueDefeat;
    /// Both loop without a seam.
    AudioClipPtr rain, wind;
};

}  // namespace vandrel
