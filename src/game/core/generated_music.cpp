#include "game/core/generated_music.h"

#include <array>

namespace vandrel {
namespace {

using Chord = std::array<int, 3>;

/// D minor, B-flat major, F major, C major.
constexpr std::array<Chord, 4> kChords{{{50, 53, 57}, {46, 50, 53}, {53, 57, 60}, {48, 52, 55}}};
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 2, 0, 1, 2};
constexpr int kBeatsPerChord = 8;
constexpr int kOctave = 12;
constexpr int kSamplesPerBeat = 60 * kSoundRate / GeneratedMusic::kBpm;
constexpr float kBeatSeconds = 60.0f / GeneratedMusic::kBpm;
/// Every note fades in and out over this long, or its first and last samples would click.
constexpr float kEdgeSeconds = 0.004f;
constexpr int kSineSteps = 4096;

template <std::size_t Size, class Function>
std::array<float, Size> Tabulate(Function function) {
    std::array<float, Size> table{};
    for (std::size_t i = 0; i < Size; ++i) table[i] = function(static_cast<int>(i));
    return table;
}

const auto kFrequencies = Tabulate<128>(NoteFrequency);
const auto kSine = Tabulate<kSineSteps>([](int step) { return std::sin(kTau * step / kSineSteps); });

/// 0 at a note's ends, 1 in between; `age` and `length` are in seconds.
float Edges(float age, float length) { return Clamp01(std::min(age, length - age) / kEdgeSeconds); }

/// Of a phase in cycles, which is never negative.
float Sin(double phase) { return kSine[static_cast<std::int64_t>(phase * kSineSteps) % kSineSteps]; }

/// In cycles, `age` seconds into a kick whose pitch falls from 145 Hz to 55 Hz. The phase is the pitch summed
/// over the kick's own time: the piece's time times the pitch would sweep ever wider as the piece goes on.
double KickPhase(float age) {
    constexpr double kLowHertz = 55;
    constexpr double kFallHertz = 90;
    constexpr double kFallRate = 30;
    return kLowHertz * age + kFallHertz / kFallRate * (1 - std::exp(-kFallRate * age));
}

}  // namespace

/// One sample's place in the piece, and the layers that follow from that alone.
struct GeneratedMusic::Moment {
    explicit Moment(int sample)
        : seconds(static_cast<double>(sample) / kSoundRate),
          beats(static_cast<double>(sample) / kSamplesPerBeat),
          chord(kChords[Count(kBeatsPerChord) % kChords.size()]) {}

    /// How many notes of that length have passed, and the seconds since the last one began.
    int Count(double noteBeats) const { return static_cast<int>(beats / noteBeats); }
    float Age(double noteBeats) const {
        return static_cast<float>(beats - Count(noteBeats) * noteBeats) * kBeatSeconds;
    }
    /// The envelope of a note of that length that falls away at `rate`.
    float Pluck(double noteBeats, float rate) const {
        const float age = Age(noteBeats);
        return std::exp(-rate * age) * Edges(age, static_cast<float>(noteBeats) * kBeatSeconds);
    }
    float Tone(int note, double overtone = 1) const { return Sin(seconds * kFrequencies[note] * overtone); }

    float Pad() const {
        constexpr float kChordSeconds = kBeatsPerChord * kBeatSeconds;
        const float age = Age(kBeatsPerChord);
        const float swell = 0.2f + 0.8f * std::sin(kPi * Clamp01(1.05f * age / kChordSeconds));
        float sound = 0;
        for (const int note : chord) sound += Tone(note) + 0.7f * Tone(note, 1.004) + 0.15f * Tone(note, 2);
        return 0.09f * swell * Edges(age, kChordSeconds) * sound;
    }

    float Arpeggio() const {
        const int note = chord[kArpeggio[Count(0.5) % kArpeggio.size()]] + kOctave;
        return 0.13f * Pluck(0.5, 7) * Tone(note);
    }

    float Bells() const {
        const int note = chord[2 * Count(2) % chord.size()] + 2 * kOctave;
        return 0.07f * Pluck(2, 2.2f) * (Tone(note) + 0.3f * Tone(note, 2.76));
    }

    double seconds;
    double beats;
    const Chord& chord;
};

float GeneratedMusic::Drums(const Moment& now) {
    const float age = now.Age(1);
    const bool kick = now.Count(1) % 2 == 0;
    const float hit = kick ? 0.5f * now.Pluck(1, 9) * Sin(KickPhase(age)) : 0.22f * std::exp(-18 * age) * Noise();
    const float hat = 0.06f * std::exp(-60 * now.Age(0.5)) * Noise();
    const int root = now.chord[0] - kOctave;
    const float bass = 0.22f * now.Pluck(1, 3) * (now.Tone(root) + 0.3f * now.Tone(root, 2));
    return hit + hat + bass;
}

void GeneratedMusic::OnMusic(std::span<float> buffer) {
    for (float& out : buffer) {
        const Moment now(sample);
        const float layers = padVol.Get() * now.Pad() + arpVol.Get() * now.Arpeggio() + bellVol.Get() * now.Bells() +
                             drumVol.Get() * Drums(now);
        out = Clamp(master.Get() * layers, -1, 1);
        sample = (sample + 1) % kLength;
    }
}

}  // namespace vandrel
